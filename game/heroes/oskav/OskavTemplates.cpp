/*
 * Teaches the template library to check and build this hero. RegisterOskavHero files a load check
 * under the tuning's name and a builder under the hero's. The check returns at the first fault it
 * finds in the weapon slots and writes the error text only then. The builder fills the hero from
 * the template values before it adds the slots, and a slot callback picks out the strike's box for
 * skill 1.
 */
#include "game/heroes/oskav/OskavTemplates.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"
#include "game/heroes/oskav/OskavAI.hpp"
#include "game/heroes/oskav/OskavAnim.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using namespace herotemplates;

constexpr int kOskavID = 11;

// A clip name has one fixed fallback, while a number left out of the tuning keeps the value the
// hero already holds, because that value is passed in as the default.
void ReadHero(OskavAnim& hero, const TemplateValues& v) {
  ReadMeleeHeroBase(hero, v);
  const auto name = [&v](const char* field) { return v.String(field, ""); };
  hero.skill1 = name("skill1");
  hero.skill2_1 = name("skill2_1");
  hero.skill2_2 = name("skill2_2");
  hero.skill2_3 = name("skill2_3");
  hero.skill3 = name("skill3");
  hero.skill4 = name("skill4");
  hero.idle_ULT = name("idle_ULT");
  hero.move_ULT = name("move_ULT");
  hero.attack1_ULT = name("attack1_ULT");
  hero.attack2_ULT = name("attack2_ULT");
  hero.attack3_ULT = name("attack3_ULT");
  hero.skill1_ULT = name("skill1_ULT");
  hero.skill2_1_ULT = name("skill2_1_ULT");
  hero.skill2_2_ULT = name("skill2_2_ULT");
  hero.skill2_3_ULT = name("skill2_3_ULT");
  hero.skill3_ULT = name("skill3_ULT");
  hero.knock_back_ULT = name("knock_back_ULT");
  hero.stun_ULT = name("stun_ULT");
  hero.die_ULT = name("die_ULT");
  hero.slip1_ULT = name("slip1_ULT");
  hero.slip2_ULT = name("slip2_ULT");
  hero.slip3_ULT = name("slip3_ULT");
  hero.skill1Audio = Clip(v, "skill1Audio");
  hero.skill2Audio = Clip(v, "skill2Audio");
  hero.skill3Audio = Clip(v, "skill3Audio");
  hero.timeSkill2 = v.Float("timeSkill2", hero.timeSkill2);
  hero.reduceDamageSkill2 = v.Float("reduceDamageSkill2", hero.reduceDamageSkill2);
  hero.timeSkill4 = v.Float("timeSkill4", hero.timeSkill4);
}

// The strike's box starts off: only his skill 1 switches it, through skill1Col.
Weapon* OskavSlot(OskavAnim& hero, const WeaponSlot& slot) {
  if (slot.index == OskavAnim::kStrikeSlot) {
    slot.box.SetEnabled(false);
    // A pointer, not a copy: the box must stay where it is for as long as the hero uses it.
    hero.skill1Col = &slot.box;
  }
  return nullptr;
}

void BuildOskav(GameObject& root, const Template& t) {
  const auto build = [&root](OskavAnim& hero, const Template& tuning, const TemplateValues& v) {
    ReadHero(hero, v);
    AddWeaponSlots(root, hero, tuning, [&hero](const WeaponSlot& slot) { return OskavSlot(hero, slot); });
  };
  BuildHero<OskavAnim, OskavAI, OskavAI2, OskavAI3, OskavAI4, OskavAI5>(root, t, "oskav", build);
}

}  // namespace

bool OskavSlotsCheck(const Template& t, std::string& error) {
  const TemplateValues v = t.values();
  const nlohmann::json* slots = v.Has("weapons") ? &v.Raw()["weapons"] : nullptr;
  // The null test stands first because the others follow the pointer. The array test is needed
  // beside the count: size() of a JSON object is its number of members, so an object with two keys
  // would pass on size alone.
  if (slots == nullptr || !slots->is_array() || slots->size() != OskavAnim::kSlots) {
    error = "template '" + t.name() + "': \"weapons\" must hold his two slots (blade, strike)";
    return false;
  }
  for (std::size_t index = 0; index < OskavAnim::kSlots; ++index) {
    const nlohmann::json& slot = (*slots)[index];
    const std::string where = "template '" + t.name() + "': weapon slot " + std::to_string(index);
    if (!slot.is_object()) {
      error = where + " is not an object";
      return false;
    }
    // The slot is const, and operator[] on a const JSON object requires the key to exist, so
    // contains has to go first.
    if (!slot.contains("kind") || slot["kind"] != "area") {
      error = where + " must be of kind \"area\"";
      return false;
    }
    if (slot.contains("isBullet") && slot["isBullet"] == true) {
      error = where + " may not be used up by its first hit";
      return false;
    }
    // Only a string counts as naming a box. The blade must pass this test, while the strike is
    // refused for the mere presence of the key, so a null "hitBox" fails in either slot.
    const bool clipDriven = slot.contains("hitBox") && slot["hitBox"].is_string();
    if (index == OskavAnim::kBladeSlot && !clipDriven) {
      error = where + " (the blade) must name the \"hitBox\" his clips switch";
      return false;
    }
    if (index == OskavAnim::kStrikeSlot && slot.contains("hitBox")) {
      error = where + " (the strike) is switched by his skill 1 alone and names no \"hitBox\"";
      return false;
    }
  }
  return true;
}

void RegisterOskavHero() {
  HeroList::Add({kOskavID, "oskav_player", "oskav_enemy"});
  // A clip that ReadHero starts to read needs its name added here too, or it is not checked
  // against his skeleton.
  RegisterTuning("OskavTuning", "skeletons/oskav.json",
                 {"attack1", "attack2", "attack3", "skill1", "skill2_1", "skill2_2", "skill2_3", "skill3", "skill4",
                  "idle_ULT", "move_ULT", "attack1_ULT", "attack2_ULT", "attack3_ULT", "skill1_ULT", "skill2_1_ULT",
                  "skill2_2_ULT", "skill2_3_ULT", "skill3_ULT", "knock_back_ULT", "stun_ULT", "die_ULT", "slip1_ULT",
                  "slip2_ULT", "slip3_ULT"});
  engine::TemplateLibrary::RegisterCheck("OskavTuning", OskavSlotsCheck);
  engine::TemplateLibrary::RegisterBuilder("OskavAnim", BuildOskav);
}

}  // namespace game
