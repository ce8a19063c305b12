/*
 * Builds the knife thrower and her knives from designer templates. RegisterBrisovaHero ties each
 * template kind to a builder, and the template library calls that builder with an empty root
 * object and the template. A builder adds the components, copies the designer values into them and
 * links them to each other, so the game code finds its pointers already set. Registration has to
 * come before a template of these kinds is built.
 */
#include "game/heroes/brisova/BrisovaTemplates.hpp"

#include <string>

#include "engine/animation/AnimationNameCheck.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/brisova/BrisovaAI.hpp"
#include "game/heroes/brisova/BrisovaAI45.hpp"
#include "game/heroes/brisova/BrisovaAnim.hpp"
#include "game/heroes/brisova/BrisovaKnife.hpp"
#include "game/heroes/brisova/BrisovaKnifeEfx.hpp"
#include "game/heroes/brisova/BrisovaKnifeSkill2.hpp"
#include "game/heroes/brisova/BrisovaKnifeSkill22.hpp"
#include "game/heroes/brisova/BrisovaPassiveKnife.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using namespace herotemplates;

// The shared melee values come first, then her own. A missing clip name becomes an empty string,
// while a missing number keeps the default of the component.
void ReadHero(BrisovaAnim& hero, const TemplateValues& v) {
  ReadMeleeHeroBase(hero, v);
  hero.skill1 = v.String("skill1", "");
  hero.skill2 = v.String("skill2", "");
  hero.skill3_1 = v.String("skill3_1", "");
  hero.skill3_2 = v.String("skill3_2", "");
  hero.skill3_3 = v.String("skill3_3", "");
  hero.skill4 = v.String("skill4", "");
  hero.passive = v.String("passive", "");
  hero.skill1Audio = Clip(v, "skill1Audio");
  hero.skill2Audio = Clip(v, "skill2Audio");
  hero.skill3Audio = Clip(v, "skill3Audio");
  hero.skill4Audio = Clip(v, "skill4Audio");
  hero.knife = TemplateOf(v, "knife");
  hero.knifeSkill2 = TemplateOf(v, "knifeSkill2");
  hero.knifeSkill22 = TemplateOf(v, "knifeSkill22");
  hero.rangeSkill1 = v.Float("rangeSkill1", hero.rangeSkill1);
  hero.timeSkill4 = v.Float("timeSkill4", hero.timeSkill4);
}

void BuildBrisova(GameObject& root, const Template& t) {
  // Holds root by reference, which is sound because BuildHero gets it inside this same call.
  const auto build = [&root](BrisovaAnim& hero, const Template& tuning, const TemplateValues& v) {
    ReadHero(hero, v);
    // Only room set aside, not a limit: with the default of 8, a ninth ground knife still goes in
    // and the list grows. The entries are pointers to transforms, so growing moves no knife.
    hero.knifes.reserve(static_cast<std::size_t>(v.Int("knifesExpected", 8)));
    AddWeaponSlots(root, hero, tuning);
  };
  BuildHero<BrisovaAnim, BrisovaAI, BrisovaAI2, BrisovaAI3, BrisovaAI4, BrisovaAI5>(root, t, "brisova", build);
}

// With a gravity scale of 0 the physics world does not pull the knife down; its own flight code
// has to do that. A missing mass keeps the default of the body.
engine::Rigidbody2D* Body(GameObject& root, const TemplateValues& v) {
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->gravityScale = 0;
  body->mass = v.Float("mass", body->mass);
  return body;
}

// Serves the thrown knife and the big knife. Besides reading values it adds the body to root, so
// it is called once per knife.
void ReadLanding(BrisovaLandingKnife& knife, GameObject& root, const TemplateValues& v) {
  knife.knife1 = v.String("knife1", "");
  knife.knife5 = v.String("knife5", "");
  knife.passiveKnife = TemplateOf(v, "passiveKnife");
  knife.force = v.Vec2("force", knife.force);
  knife.rigid = Body(root, v);
}

void BuildThrownKnife(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* knife = root.AddComponent<BrisovaKnife>();
  ReadLanding(*knife, root, v);
  knife->speed = v.Float("speed", knife->speed);
  // The weapon and its trigger on a child, whose contacts also reach the knife through its body.
  GameObject* col = GameObject::Create("Col", &root.transform());
  // The weapon reads the same values as the knife, so its settings stand beside speed and force in
  // the template and not in a block of their own.
  RangeWeapon* weapon = ProjectileWeapon(*col, v, *knife, false);
  // A strike must not end the knife: it falls and lands after it.
  weapon->isBullet = false;
  knife->weapon = weapon;
  knife->col = col;
}

// Unlike the thrown knife it is no landing knife: it gets no ground knife template and has a
// timeDespawn instead. Its weapon sits on the root itself and keeps the isBullet setting that
// ProjectileWeapon gave it.
void BuildFallingKnife(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* knife = root.AddComponent<BrisovaKnifeSkill2>();
  knife->skill2 = v.String("skill2", "");
  knife->skill2_2 = v.String("skill2_2", "");
  knife->speed = v.Float("speed", knife->speed);
  knife->timeDespawn = v.Float("timeDespawn", knife->timeDespawn);
  knife->weapon = ProjectileWeapon(root, v, *knife, false);
}

// Gets only the landing values; no weapon is attached to it here.
void BuildBigKnife(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* knife = root.AddComponent<BrisovaKnifeSkill22>();
  ReadLanding(*knife, root, v);
}

void BuildGroundKnife(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 2);
  // Pick-ups arrive through OnTriggerEnter2D, so without this trigger the knife would lie until
  // its time ran out or she blinked onto it.
  Trigger(root, v);
  auto* knife = root.AddComponent<BrisovaPassiveKnife>();
  knife->onGround = v.String("onGround", "");
  knife->timeDespawn = v.Float("timeDespawn", knife->timeDespawn);
  knife->effect = TemplateOf(v, "effect");
  // The glint is optional. Without the block efx stays null, which BrisovaPassiveKnife::OnSpawn
  // checks before using it. As a child of the root, the glint moves along with the knife.
  if (v.Has("glint")) {
    const TemplateValues g = v.Child("glint");
    GameObject* glint = GameObject::Create("Glint", &root.transform());
    Figure(*glint, g, 3);
    auto* efx = glint->AddComponent<BrisovaKnifeEfx>();
    efx->efx1 = g.String("efx1", "");
    efx->efx2 = g.String("efx2", "");
    knife->efx = efx;
  }
}

}  // namespace

void RegisterBrisovaHero() {
  HeroList::Add({7, "brisova_player", "brisova_enemy"});
  // The names from skill1 to passive are also the keys ReadHero reads, so a renamed key has to
  // change in both places.
  RegisterTuning("BrisovaTuning", "skeletons/brisova.json",
                 {"attack1", "attack2", "attack3", "skill1", "skill2", "skill3_1", "skill3_2", "skill3_3", "skill4",
                  "passive"});
  // These strings are the kinds that templates ask for; a renamed one no longer matches the
  // templates that use the old name.
  engine::TemplateLibrary::RegisterBuilder("BrisovaAnim", BuildBrisova);
  engine::TemplateLibrary::RegisterBuilder("BrisovaKnife", BuildThrownKnife);
  engine::TemplateLibrary::RegisterBuilder("BrisovaKnifeSkill2", BuildFallingKnife);
  engine::TemplateLibrary::RegisterBuilder("BrisovaKnifeSkill22", BuildBigKnife);
  engine::TemplateLibrary::RegisterBuilder("BrisovaPassiveKnife", BuildGroundKnife);
}

}  // namespace game
