/*
 * Turns the swordsman's template data into game objects: it checks the weapon slots of his tuning,
 * builds the hero with his weapons and five behaviour levels, and builds his tornado.
 * RegisterKaernoHero hands the check and build functions to the template library, so it has to run
 * before templates of these kinds are loaded. The check vouches for the number and kinds of the
 * slots, and the hero's builder then picks each weapon by the slot's index alone.
 */
#include "game/heroes/kaerno/KaernoTemplates.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationNameCheck.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"
#include "game/heroes/kaerno/KaernoAI.hpp"
#include "game/heroes/kaerno/KaernoAnim.hpp"
#include "game/heroes/kaerno/KaernoTornador.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using namespace herotemplates;

// The kind each of his six slots must be: the thrust's and the whirl's contact lists are read, and
// the dash hits what it touches. Every other slot is an area weapon too.
constexpr const char* kAreaSlot = "area";
constexpr const char* kTouchSlot = "touch";

// KaernoSlot makes the same kDashSlot test when it picks the component. Change both together, or a
// tuning that passes the check gets a weapon of the other type.
const char* SlotKind(std::size_t index) { return index == KaernoAnim::kDashSlot ? kTouchSlot : kAreaSlot; }

void ReadHero(KaernoAnim& hero, const TemplateValues& v) {
  ReadMeleeHeroBase(hero, v);
  hero.mix_tornador = v.String("mix_tornador", "");
  hero.skill1_1 = v.String("skill1_1", "");
  hero.skill1_2 = v.String("skill1_2", "");
  hero.skill2 = v.String("skill2", "");
  hero.skill3_1 = v.String("skill3_1", "");
  hero.skill3_2 = v.String("skill3_2", "");
  hero.skill4 = v.String("skill4", "");
  hero.skill11Audio = Clip(v, "skill11Audio");
  hero.skill12Audio = Clip(v, "skill12Audio");
  hero.skill2Audio = Clip(v, "skill2Audio");
  hero.skill31Audio = Clip(v, "skill31Audio");
  hero.skill32Audio = Clip(v, "skill32Audio");
  hero.skill4Audio = Clip(v, "skill4Audio");
  // The numbers fall back on the hero's own defaults, so without "timeSkill1" a charge lasts 3
  // seconds. A missing clip name above becomes empty instead.
  hero.timeSkill1 = v.Float("timeSkill1", hero.timeSkill1);
  hero.rangeSkill3 = v.Float("rangeSkill3", hero.rangeSkill3);
  hero.skill4Force = v.Float("skill4Force", hero.skill4Force);
  hero.skill4Force2 = v.Float("skill4Force2", hero.skill4Force2);
  hero.timeSkill4 = v.Float("timeSkill4", hero.timeSkill4);
  hero.tornador = TemplateOf(v, "tornador");
}

// His slots: the dash's hits what it touches (a projectile's weapon that is never used up: a
// used-up weapon would send its owner, the hero, back to its pool); the others are area weapons.
// Every slot but the combo's names him as the attacker unless it says otherwise.
Weapon* KaernoSlot(KaernoAnim& hero, const WeaponSlot& slot) {
  Weapon* weapon = nullptr;
  if (slot.index == KaernoAnim::kDashSlot) {
    auto* dash = slot.object.AddComponent<RangeWeapon>();
    dash->isBullet = false;
    // Kept on the hero as a RangeWeapon because the dash sets this weapon's damage anew each time;
    // the pointer returned below has only the base type.
    hero.dashWeapon = dash;
    weapon = dash;
  } else {
    weapon = slot.object.AddComponent<MeleeWeapon>();
  }
  // A slot can set "attacker" to false to go without an owner here. The combo's slot gets none
  // from this line, whatever its values say.
  if (slot.index != KaernoAnim::kComboSlot && slot.values.Bool("attacker", true)) weapon->player = &hero;
  return weapon;
}

}  // namespace

bool KaernoSlotsCheck(const Template& t, std::string& error) {
  const TemplateValues v = t.values();
  // Has is asked first because [] does not report a missing key. An absent list then gets the same
  // message as one of the wrong length.
  const nlohmann::json* slots = v.Has("weapons") ? &v.Raw()["weapons"] : nullptr;
  if (slots == nullptr || !slots->is_array() || slots->size() != KaernoAnim::kSlots) {
    error = "template '" + t.name() + "': \"weapons\" must hold his six slots (combo, thrust, two slash blades, " +
            "whirl, dash)";
    return false;
  }
  // The size test above makes every index here valid. The first bad slot ends the check, and the
  // error counts slots from 0.
  for (std::size_t index = 0; index < KaernoAnim::kSlots; ++index) {
    const nlohmann::json& slot = (*slots)[index];
    if (!slot.is_object()) {
      error = "template '" + t.name() + "': weapon slot " + std::to_string(index) + " is not an object";
      return false;
    }
    // A kind that is missing or not a string becomes empty and fails the comparison below, instead
    // of making get throw. A last slot of kind "area" is reported as: weapon slot 5 must be of
    // kind "touch".
    const std::string kind = slot.contains("kind") && slot["kind"].is_string() ? slot["kind"].get<std::string>() : "";
    if (kind != SlotKind(index)) {
      error = "template '" + t.name() + "': weapon slot " + std::to_string(index) + " must be of kind \"" +
              SlotKind(index) + "\"";
      return false;
    }
    if (slot.contains("isBullet") && slot["isBullet"] == true) {
      error = "template '" + t.name() + "': weapon slot " + std::to_string(index) +
              " may not be used up by its first hit";
      return false;
    }
  }
  return true;
}

namespace {

void BuildKaerno(GameObject& root, const Template& t) {
  // Captures root by reference, so BuildHero has to call it before BuildKaerno returns. The slots
  // are read from the tuning it is given, not from t.
  const auto build = [&root](KaernoAnim& hero, const Template& tuning, const TemplateValues& v) {
    ReadHero(hero, v);
    AddWeaponSlots(root, hero, tuning, [&hero](const WeaponSlot& slot) { return KaernoSlot(hero, slot); });
  };
  BuildHero<KaernoAnim, KaernoAI, KaernoAI2, KaernoAI3, KaernoAI4, KaernoAI5>(root, t, "kaerno", build);
}

void BuildTornado(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* tornado = root.AddComponent<KaernoTornador>();
  GameObject* hit = GameObject::Create("Weapon", &root.transform());
  tornado->weapon = ProjectileWeapon(*hit, v, *tornado, false);
  // Templates store the effect as the enum's number, so reordering Effect changes what existing
  // templates mean.
  tornado->weapon->efx = static_cast<Effect>(v.Int("efx", 0));
  tornado->weapon->timeEfx = v.Float("timeEfx", 0);
  tornado->idle = v.String("idle", "");
  // OnMove adds speed to its travel every frame and ends once the travel exceeds maxRange: with
  // speed 1 and maxRange 3 the tornado moves four times, as a travel of exactly 3 still passes.
  // The speed has to be above 0 for the travel to grow at all.
  tornado->maxRange = v.Float("maxRange", tornado->maxRange);
  tornado->speed = v.Float("speed", tornado->speed);
  tornado->timeDespawn = v.Float("timeDespawn", tornado->timeDespawn);
}

}  // namespace

void RegisterKaernoHero() {
  HeroList::Add({10, "kaerno_player", "kaerno_enemy"});
  // The clip names checked against his skeleton. A new clip field needs its key here as well as in
  // ReadHero, or a misspelt name is not caught at load.
  RegisterTuning("KaernoTuning", "skeletons/kaerno.json",
                 {"attack1", "attack2", "attack3", "mix_tornador", "skill1_1", "skill1_2", "skill2", "skill3_1",
                  "skill3_2", "skill4"});
  engine::TemplateLibrary::RegisterCheck("KaernoTuning", KaernoSlotsCheck);
  engine::TemplateLibrary::RegisterBuilder("KaernoAnim", BuildKaerno);
  engine::TemplateLibrary::RegisterBuilder("KaernoTornador", BuildTornado);
  engine::TemplateLibrary::RegisterCheck("KaernoTornador", engine::AnimationNameCheck("skeletons/kaerno_tornado.json", {"idle"}));
}

}  // namespace game
