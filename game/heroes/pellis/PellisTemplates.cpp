/*
 * Turns template data into Pellis and the objects she shoots. RegisterPellisHero ties builder
 * names to the functions here, and each function adds components to an empty root and fills them
 * from the template's values. Templates point at one another through values such as "skill3Hawk",
 * "Explo" and "skill3Arrow", which is how the hawk, its burst and the fan are linked. Only what is
 * the same for every use is set here; owner, side and lane follow when an object is spawned.
 */
#include "game/heroes/pellis/PellisTemplates.hpp"

#include <string>
#include <vector>

#include "engine/animation/AfterImageTrail.hpp"
#include "engine/animation/AnimationNameCheck.hpp"
#include "engine/animation/BoundingBoxFollower.hpp"
#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/animation/SkeletonRenderer.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "game/combat/input/GetInput.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"
#include "game/heroes/pellis/PellisAI.hpp"
#include "game/heroes/pellis/PellisAI5.hpp"
#include "game/heroes/pellis/PellisAnim.hpp"
#include "game/heroes/pellis/PellisArrows.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using namespace herotemplates;


// Shared by the basic, rain and fan arrows, so that their weapons are built alike. The ultimate
// arrow makes its own.
RangeWeapon* ArrowWeapon(GameObject& root, const TemplateValues& v, PoolPrefab& owner) {
  return ProjectileWeapon(root, v, owner, true);
}

// --- The hero ----------------------------------------------------------------------------------

void ReadHero(PellisAnim& hero, const TemplateValues& v) {
  // Goes first, so that the values below are written over the common ones. Numbers fall back to
  // what the hero already holds, so a missing key changes nothing.
  ReadHeroBase(hero, v);
  hero.range = v.Float("range", hero.range);
  hero.attack1 = v.String("attack1", "");
  hero.attack2 = v.String("attack2", "");
  hero.attack3 = v.String("attack3", "");
  hero.skill1 = v.String("skill1", "");
  hero.skill2 = v.String("skill2", "");
  hero.skill3 = v.String("skill3", "");
  hero.skill4 = v.String("skill4", "");
  hero.attack1Audio = Clip(v, "attack1Audio");
  hero.attack2Audio = Clip(v, "attack2Audio");
  hero.attack3Audio = Clip(v, "attack3Audio");
  hero.skill4Audio = Clip(v, "skill4Audio");
  hero.skill2Audio = Clip(v, "skill2Audio");
  hero.skill31Audio = Clip(v, "skill31Audio");
  hero.normalArrow = TemplateOf(v, "normalArrow");
  hero.skill3Hawk = TemplateOf(v, "skill3Hawk");
  hero.skill4Arrow = TemplateOf(v, "skill4Arrow");
  // Raw() is indexed only after Has and is_array, so a template without the list leaves all five
  // slots null.
  if (v.Has("skill2Arrows") && v.Raw()["skill2Arrows"].is_array()) {
    const nlohmann::json& names = v.Raw()["skill2Arrows"];
    // Stops at the shorter of the two: three names fill slots 0 to 2 and leave 3 and 4 null, and a
    // sixth name is ignored.
    for (std::size_t k = 0; k < hero.skill2Arrows.size() && k < names.size(); ++k) {
      // An entry that isn't a string leaves its own slot null and doesn't shift the later ones.
      if (names[k].is_string()) hero.skill2Arrows[k] = engine::TemplateLibrary::Get(names[k].get<std::string>());
    }
  }
  hero.timeSkill1 = v.Float("timeSkill1", hero.timeSkill1);
  hero.timeSkill2Attack = v.Float("timeSkill2Attack", hero.timeSkill2Attack);
  hero.speedSkill2_1 = v.Float("speedSkill2_1", hero.speedSkill2_1);
  hero.speedSkill2_2 = v.Float("speedSkill2_2", hero.speedSkill2_2);
}

void BuildPellis(GameObject& root, const Template& t) {
  // The rain points become child objects, so this step needs the root as well as the hero and is
  // handed to BuildHero as a function that captures it.
  const auto build = [&root](PellisAnim& hero, const Template& /*tuning*/, const TemplateValues& v) {
    ReadHero(hero, v);
    if (v.Has("skill2Pos") && v.Raw()["skill2Pos"].is_array()) {
      const nlohmann::json& points = v.Raw()["skill2Pos"];
      for (std::size_t k = 0; k < hero.skill2Pos.size() && k < points.size(); ++k) {
        // As children of her root the points move and mirror with her.
        GameObject* point = GameObject::Create("Skill2Pos" + std::to_string(k), &root.transform());
        const nlohmann::json& p = points[k];
        // A point is x, y and an angle in degrees: [0.5, 2, 30] sits half a unit to the side, two
        // up, turned by 30. A shorter entry still gets its object, without a place of its own, so
        // the slot below is never left null for it.
        if (p.is_array() && p.size() >= 3) {
          point->transform().localPosition = {p[0].get<float>(), p[1].get<float>(), 0};
          point->transform().localRotation = p[2].get<float>();
        }
        hero.skill2Pos[k] = &point->transform();
      }
    }
  };
  BuildHero<PellisAnim, PellisAI1, PellisAI2, PellisAI3, PellisAI4, PellisAI5>(root, t, "pellis", build);
}

// --- Arrows and skill objects ------------------------------------------------------------------

void BuildNormalArrow(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* arrow = root.AddComponent<ControlPellisNormalArrow>();
  // The arrow component has to exist before its weapon, which takes it as its owner.
  arrow->weapon = ArrowWeapon(root, v, *arrow);
  arrow->speed = v.Float("speed", arrow->speed);
}

void BuildRainArrow(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* arrow = root.AddComponent<ControlPellisSkill2Arrow>();
  arrow->weapon = ArrowWeapon(root, v, *arrow);
  // The rain arrow has no lifetime, and its Update ends it only at the ground, so the data must
  // give a speed above 0.
  arrow->speed = v.Float("speed", arrow->speed);
  arrow->effect = TemplateOf(v, "effect");
}

void BuildFanArrow(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* arrow = root.AddComponent<PellisSkill3Arrow>();
  arrow->weapon = ArrowWeapon(root, v, *arrow);
  arrow->speed = v.Float("speed", arrow->speed);
  // Stays 0 when missing, and the arrow would then end as soon as its timer runs. It must be long
  // enough for the arrows that do come down.
  arrow->timeLife = v.Float("timeLife", arrow->timeLife);
  arrow->effect = TemplateOf(v, "effect");
}

void BuildHawk(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  // The hawk gets no weapon: the damage of this skill comes from the fanned arrows.
  auto* hawk = root.AddComponent<PellisSkill3>();
  hawk->idle = v.String("idle", "");
  hawk->speed = v.Float("speed", hawk->speed);
  hawk->timeLife = v.Float("timeLife", hawk->timeLife);
  // Keys are case-sensitive: the hawk's is "Explo", the ultimate arrow's "explo".
  hawk->Explo = TemplateOf(v, "Explo");
}

void BuildBurst(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 13);
  auto* burst = root.AddComponent<PellisSkill3Explo>();
  burst->idle = v.String("idle", "");
  burst->startRot = v.Float("startRot", burst->startRot);
  // The step between neighbouring arrows in degrees; when it is missing, all seven fly along the
  // same line.
  burst->addRot = v.Float("addRot", burst->addRot);
  burst->skill3Arrow = TemplateOf(v, "skill3Arrow");
  burst->skill32Audio = Clip(v, "skill32Audio");
}

void BuildUltimateArrow(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* arrow = root.AddComponent<PellisSkill4Arrow>();
  Trigger(root, v);
  // With "endsAtContact" the arrow's weapon is a bullet that ends it, and so blasts it, at the
  // first hero it touches; without, it flies on to the field's end.
  if (v.Bool("endsAtContact", false)) {
    auto* weapon = root.AddComponent<RangeWeapon>();
    weapon->isBullet = true;
    // The weapon needs the arrow as its owner to be able to end it.
    weapon->owner = arrow;
    arrow->weapon = weapon;
  } else {
    arrow->weapon = root.AddComponent<Weapon>();
    arrow->weapon->owner = arrow;
  }
  // Set after the branch, so that both kinds of weapon get it.
  arrow->weapon->numberLane = v.Int("numberLane", 3);
  arrow->idle = v.String("idle", "");
  arrow->explo = TemplateOf(v, "explo");
  arrow->effect = TemplateOf(v, "effect");
  // Half the width of the blast, not her shooting range. At 0 the blast hits nobody, since even a
  // distance of 0 is not below it.
  arrow->range = v.Float("range", arrow->range);
  arrow->timeStun = v.Float("timeStun", arrow->timeStun);
  // Without contact the arrow ends only beyond the field's edge, so it needs a speed above 0.
  arrow->speed = v.Float("speed", arrow->speed);
}

void BuildUltimateMark(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  // The picture sits on a child because Mark sets the root's local position to zero: the offset,
  // 1.7 up by default, is kept that way.
  GameObject* art = GameObject::Create("Stars", &root.transform());
  const engine::Vector3 at = Vec3(v, "spritePosition", {0, 1.7f, 0});
  art->transform().localPosition = at;
  auto* sprite = art->AddComponent<engine::SpriteRenderer>();
  sprite->shape = engine::SpriteShape::Ellipse;
  sprite->sprite = v.String("sprite", "");
  sprite->size = v.Vec2("size", {0.9f, 0.25f});
  sprite->color = v.Colour("color", {1, 0.9f, 0.3f, 0.8f});
  // When missing, the marker goes as soon as its timer runs.
  root.AddComponent<PellisSkill4Effect>()->time = v.Float("time", 0);
}

void BuildBlastLook(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 13);
  // The length of this clip is also how long the look stays.
  root.AddComponent<PellisSkill4Explo>()->idle = v.String("idle", "");
}

}  // namespace

void RegisterPellisHero() {
  HeroList::Add({1, "pellis_player", "pellis_enemy"});
  // These are the seven keys that ReadHero reads as clip names; a clip added there belongs in this
  // list too.
  RegisterTuning("PellisTuning", "skeletons/pellis.json",
                 {"attack1", "attack2", "attack3", "skill1", "skill2", "skill3", "skill4"});
  // The names are plain strings that templates refer to: renaming a class doesn't change them, and
  // changing one here means changing the data as well.
  engine::TemplateLibrary::RegisterBuilder("PellisAnim", BuildPellis);
  engine::TemplateLibrary::RegisterBuilder("ControlPellisNormalArrow", BuildNormalArrow);
  engine::TemplateLibrary::RegisterBuilder("ControlPellisSkill2Arrow", BuildRainArrow);
  engine::TemplateLibrary::RegisterBuilder("PellisSkill3", BuildHawk);
  engine::TemplateLibrary::RegisterBuilder("PellisSkill3Explo", BuildBurst);
  engine::TemplateLibrary::RegisterBuilder("PellisSkill3Arrow", BuildFanArrow);
  engine::TemplateLibrary::RegisterBuilder("PellisSkill4Arrow", BuildUltimateArrow);
  engine::TemplateLibrary::RegisterBuilder("PellisSkill4Effect", BuildUltimateMark);
  engine::TemplateLibrary::RegisterBuilder("PellisSkill4Explo", BuildBlastLook);
}

}  // namespace game
