/*
 * Turns template data into Halvira's objects and registers the builders that do it.
 * RegisterHalviraHero() ties each kind name to a build function; that function adds the components
 * to the given root, fills their fields from the template's values and links weapons to their
 * users. The burst and the beam share one way of making their area weapon, while the hero's slots
 * go through a chooser of their own.
 */
#include "game/heroes/halvira/HalviraTemplates.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"
#include "game/heroes/halvira/HalviraAI.hpp"
#include "game/heroes/halvira/HalviraAnim.hpp"
#include "game/heroes/halvira/HalviraSkill2.hpp"
#include "game/heroes/halvira/HalviraSkill4.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using namespace herotemplates;

// The shared melee fields come first, then her own. A missing clip name becomes an empty string,
// while a missing number keeps the value the hero object already holds.
void ReadHero(HalviraAnim& hero, const TemplateValues& v) {
  ReadMeleeHeroBase(hero, v);
  hero.skill1 = v.String("skill1", "");
  hero.skill2_1 = v.String("skill2_1", "");
  hero.skill2_1_mix = v.String("skill2_1_mix", "");
  hero.skill2_2 = v.String("skill2_2", "");
  hero.skill2_3 = v.String("skill2_3", "");
  hero.skill2_3_mix = v.String("skill2_3_mix", "");
  hero.skill3_1 = v.String("skill3_1", "");
  hero.skill3_2 = v.String("skill3_2", "");
  hero.skill3_3 = v.String("skill3_3", "");
  hero.skill3_4 = v.String("skill3_4", "");
  hero.skill4 = v.String("skill4", "");
  hero.skill1Audio = Clip(v, "skill1Audio");
  hero.skill21Audio = Clip(v, "skill21Audio");
  hero.skill22Audio = Clip(v, "skill22Audio");
  hero.skill3Audio = Clip(v, "skill3Audio");
  hero.speedSkill1 = v.Float("speedSkill1", hero.speedSkill1);
  hero.timeskill2 = v.Float("timeskill2", hero.timeskill2);
  hero.speedSkill3 = v.Float("speedSkill3", hero.speedSkill3);
  hero.skill2Explo = TemplateOf(v, "skill2Explo");
  hero.skill4Explo = TemplateOf(v, "skill4Explo");
}

// The shield dash's slot hits what it runs into, once on contact (a projectile's weapon that is
// no bullet); the other slots are area weapons.
Weapon* HalviraSlot(const WeaponSlot& slot) {
  // Null leaves the choice to AddWeaponSlots(), so only the dash slot gets its weapon here.
  if (slot.index != HalviraAnim::kDashSlot) return nullptr;
  auto* shield = slot.object.AddComponent<RangeWeapon>();
  shield->isBullet = false;
  return shield;
}

void BuildHalvira(GameObject& root, const Template& t) {
  // The callback holds root by reference, so it is valid only as long as the object being built.
  // The values it reads come in as its own argument, apart from the tuning template that supplies
  // the slots.
  const auto build = [&root](HalviraAnim& hero, const Template& tuning, const TemplateValues& v) {
    ReadHero(hero, v);
    AddWeaponSlots(root, hero, tuning, HalviraSlot);
  };
  // The five AI types are her behaviour levels, handed over in ascending order.
  BuildHero<HalviraAnim, HalviraAI, HalviraAI2, HalviraAI3, HalviraAI4, HalviraAI5>(root, t, "halvira", build);
}

// An area weapon on the object itself: its own box, whose layer picks the side it hits.
MeleeWeapon* OwnArea(GameObject& root, const TemplateValues& v) {
  Trigger(root, v);
  auto* weapon = root.AddComponent<MeleeWeapon>();
  // Without a numberLane value the area gets 3.
  weapon->numberLane = v.Int("numberLane", 3);
  return weapon;
}

void BuildBurst(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  MeleeWeapon* weapon = OwnArea(root, v);
  auto* burst = root.AddComponent<HalviraSkill2>();
  // Weapon and burst point at each other: the burst deals its damage through the weapon, and skips
  // the hit when that pointer is null.
  weapon->owner = burst;
  burst->weapon = weapon;
  burst->explo = v.String("explo", "");
}

void BuildBeam(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  // The area has to be made before the box is looked up below, or clldr would stay null and the
  // beam's third stage would have no box to switch on through it.
  MeleeWeapon* weapon = OwnArea(root, v);
  auto* beam = root.AddComponent<HalviraSkill4>();
  weapon->owner = beam;
  beam->weapon = weapon;
  // The beam's own box is its area, off until the beam itself comes.
  beam->clldr = root.GetComponent<engine::BoxCollider2D>();
  // SetOwnBox() finds the first box on the object in the same way, so in a beam built here it and
  // clldr act on one box.
  if (beam->clldr != nullptr) beam->clldr->SetEnabled(false);
  beam->e1 = v.String("e1", "");
  beam->e2 = v.String("e2", "");
  beam->e3 = v.String("e3", "");
  beam->skill4Audio = Clip(v, "skill4Audio");
}

}  // namespace

void RegisterHalviraHero() {
  HeroList::Add({8, "halvira_player", "halvira_enemy"});
  // The skill names in this list are the same eleven clip keys ReadHero() reads. A clip field
  // added to the hero belongs in both places, otherwise it is either never read or missing from
  // the list registered with the skeleton.
  RegisterTuning("HalviraTuning", "skeletons/halvira.json",
                 {"attack1", "attack2", "attack3", "skill1", "skill2_1", "skill2_1_mix", "skill2_2", "skill2_3",
                  "skill2_3_mix", "skill3_1", "skill3_2", "skill3_3", "skill3_4", "skill4"});
  // The string is the key a builder is found under, so renaming a class does not rename its kind.
  engine::TemplateLibrary::RegisterBuilder("HalviraAnim", BuildHalvira);
  engine::TemplateLibrary::RegisterBuilder("HalviraSkill2", BuildBurst);
  engine::TemplateLibrary::RegisterBuilder("HalviraSkill4", BuildBeam);
}

}  // namespace game
