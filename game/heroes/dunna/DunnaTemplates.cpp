/*
 * Assembles the brawler from her template. Registration adds her to the hero list and ties the
 * DunnaAnim kind to BuildDunna, which hands BuildHero her five behaviour levels and a callback.
 * The callback first reads the designer's values into the hero, then fits a weapon component to
 * the slots. Along the way the hero gets pointers to the dash weapon and the slam's box.
 */
#include "game/heroes/dunna/DunnaTemplates.hpp"

#include <string>

#include "engine/animation/BoundingBoxFollower.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/Effect.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"
#include "game/heroes/dunna/DunnaAI.hpp"
#include "game/heroes/dunna/DunnaAnim.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using namespace herotemplates;

void ReadHero(DunnaAnim& hero, const TemplateValues& v) {
  ReadMeleeHeroBase(hero, v);
  hero.skill1_1 = v.String("skill1_1", "");
  hero.skill1_2 = v.String("skill1_2", "");
  hero.skill1_3 = v.String("skill1_3", "");
  hero.skill1_4 = v.String("skill1_4", "");
  hero.skill1_5 = v.String("skill1_5", "");
  hero.skill3 = v.String("skill3", "");
  hero.skill4 = v.String("skill4", "");
  hero.skill11 = Clip(v, "skill11");
  hero.skill12 = Clip(v, "skill12");
  hero.skill2Audio = Clip(v, "skill2Audio");
  hero.skill3Audio = Clip(v, "skill3Audio");
  hero.skill4Audio = Clip(v, "skill4Audio");
  // The member's current value is the fallback for these numbers, so a key the asset leaves out
  // keeps the class default, while a missing clip name above becomes an empty string.
  hero.timeSkill1 = v.Float("timeSkill1", hero.timeSkill1);
  hero.minRangeSkill1 = v.Float("minRangeSkill1", hero.minRangeSkill1);
  hero.maxRangeSkill1 = v.Float("maxRangeSkill1", hero.maxRangeSkill1);
  hero.rateSpeedReduction = v.Float("rateSpeedReduction", hero.rateSpeedReduction);
  hero.speedSkill1 = v.Float("speedSkill1", hero.speedSkill1);
  hero.a = v.Float("a", hero.a);
  hero.timeSkill2 = v.Float("timeSkill2", hero.timeSkill2);
  hero.speedSkill2 = v.Float("speedSkill2", hero.speedSkill2);
}

// Her weapon slots: the dash's slot hits what it touches (a projectile's weapon), the others are
// area weapons; every slot but the combo's names her as the attacker unless it says otherwise.
// The slam's area is switched by the slam.
Weapon* DunnaSlot(DunnaAnim& hero, const WeaponSlot& slot) {
  Weapon* weapon = nullptr;
  if (slot.index == DunnaAnim::kDashSlot) {
    auto* dash = slot.object.AddComponent<RangeWeapon>();
    // The hero keeps the weapon under its own type, while the caller gets it back as a plain
    // Weapon.
    hero.dashWeapon = dash;
    weapon = dash;
  } else {
    weapon = slot.object.AddComponent<MeleeWeapon>();
  }
  // The index is tested first, so the combo slot gets no attacker here even when its values ask
  // for one.
  if (slot.index != DunnaAnim::kComboSlot && slot.values.Bool("attacker", true)) weapon->player = &hero;
  if (slot.index == DunnaAnim::kSlamSlot) {
    // The box starts disabled so that it touches nothing before the slam, which reaches it through
    // slamArea.
    slot.box.SetEnabled(false);
    hero.slamArea = &slot.box;
  }
  return weapon;
}

void BuildDunna(GameObject& root, const Template& t) {
  const auto build = [&root](DunnaAnim& hero, const Template& tuning, const TemplateValues& v) {
    ReadHero(hero, v);
    AddWeaponSlots(root, hero, tuning, [&hero](const WeaponSlot& slot) { return DunnaSlot(hero, slot); });
  };
  BuildHero<DunnaAnim, DunnaAI1, DunnaAI2, DunnaAI3, DunnaAI4, DunnaAI5>(root, t, "dunna", build);
}

}  // namespace

void RegisterDunnaHero() {
  HeroList::Add({9, "dunna_player", "dunna_enemy"});
  // The skill names in this list are the string keys ReadHero reads, so renaming one means
  // changing both places and the asset.
  RegisterTuning("DunnaTuning", "skeletons/dunna.json",
                 {"attack1", "attack2", "attack3", "skill1_1", "skill1_2", "skill1_3", "skill1_4", "skill1_5", "skill3",
                  "skill4"});
  engine::TemplateLibrary::RegisterBuilder("DunnaAnim", BuildDunna);
}

}  // namespace game
