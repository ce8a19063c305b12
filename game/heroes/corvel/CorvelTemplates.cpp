#include "game/heroes/corvel/CorvelTemplates.hpp"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationNameCheck.hpp"
#include "engine/animation/BoundingBoxFollower.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"
#include "game/heroes/corvel/CorvelAI.hpp"
#include "game/heroes/corvel/CorvelAnim.hpp"
#include "game/heroes/corvel/CorvelBullets.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using namespace herotemplates;

// An outline from a list of [x, y] pairs; `fallback` when the field is missing or short.
std::vector<engine::Vector2> Points(const TemplateValues& v, const std::string& field,
                                    std::vector<engine::Vector2> fallback) {
  if (!v.Has(field) || !v.Raw()[field].is_array() || v.Raw()[field].size() < 3) return fallback;
  std::vector<engine::Vector2> points;
  for (const nlohmann::json& p : v.Raw()[field]) {
    if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) return fallback;
    points.push_back({p[0].get<float>(), p[1].get<float>()});
  }
  return points;
}

// --- The hero ----------------------------------------------------------------------------------

void ReadHero(CorvelAnim& hero, const TemplateValues& v) {
  ReadHeroBase(hero, v);
  hero.range = v.Float("range", hero.range);
  hero.attack1 = v.String("attack1", "");
  hero.attack2 = v.String("attack2", "");
  hero.attack3 = v.String("attack3", "");
  hero.skill1 = v.String("skill1", "");
  hero.skill2 = v.String("skill2", "");
  hero.skill3_1 = v.String("skill3_1", "");
  hero.skill3_2 = v.String("skill3_2", "");
  hero.skill3_3 = v.String("skill3_3", "");
  hero.skill4_mix_gun = v.String("skill4_mix_gun", "");
  hero.skill4_move1 = v.String("skill4_move1", "");
  hero.skill4_move2 = v.String("skill4_move2", "");
  hero.atk1 = Clip(v, "atk1");
  hero.atk2 = Clip(v, "atk2");
  hero.atk3 = Clip(v, "atk3");
  hero.skill1Audio = Clip(v, "skill1Audio");
  hero.skill2Audio = Clip(v, "skill2Audio");
  hero.rangeSkill3 = v.Float("rangeSkill3", hero.rangeSkill3);
  hero.numOfUltiBullet = v.Float("numOfUltiBullet", hero.numOfUltiBullet);
  hero.timePerBullet = v.Float("timePerBullet", hero.timePerBullet);
  hero.timeIncreaseSkill2 = v.Float("timeIncreaseSkill2", hero.timeIncreaseSkill2);
  hero.speedIncreaseSkill2 = v.Float("speedIncreaseSkill2", hero.speedIncreaseSkill2);
  hero.bullet = TemplateOf(v, "bullet");
  hero.skill2Bullet = TemplateOf(v, "skill2Bullet");
  hero.skill4Bullet = TemplateOf(v, "skill4Bullet");
  hero.muzzle = v.Vec2("muzzle", hero.muzzle);
  hero.blastMuzzle = v.Vec2("blastMuzzle", hero.blastMuzzle);
  hero.barrageHeight = v.Vec2("barrageHeight", hero.barrageHeight);
}

// One area weapon on a child in front of him: the trigger is the outline of "points" (else a
// box of "colliderSize" and "colliderOffset"). A slot that names a hit box is switched by his
// clips, so the piercing line is on only while skill 1 shows its box.
MeleeWeapon* AddWeapon(GameObject& root, CorvelAnim& hero, engine::BoundingBoxFollower& follower,
                       const TemplateValues& w, std::size_t slot) {
  GameObject* object = GameObject::Create("Weapon" + std::to_string(slot), &root.transform());
  engine::Collider2D* trigger = nullptr;
  if (w.Has("points")) {
    auto* polygon = object->AddComponent<engine::PolygonCollider2D>();
    polygon->SetPoints(Points(w, "points", polygon->points));
    trigger = polygon;
  } else {
    trigger = Trigger(*object, w);
  }
  auto* weapon = object->AddComponent<MeleeWeapon>();
  weapon->numberLane = w.Int("numberLane", 3);
  weapon->owner = &hero;
  weapon->efx = static_cast<Effect>(w.Int("efx", 0));
  weapon->timeEfx = w.Float("timeEfx", 0);
  weapon->rateSlow = w.Float("rateSlow", 0);
  const std::string hitBox = w.String("hitBox", "");
  if (!hitBox.empty()) {
    trigger->SetEnabled(false);
    follower.Bind(hitBox, trigger);
  }
  return weapon;
}

void BuildCorvel(GameObject& root, const Template& t) {
  const Template* tuning = Tuning(t, "corvel");
  if (tuning == nullptr) return;
  const TemplateValues v = tuning->values();
  engine::AfterImageTrail* ghost = AddFigureParts(root, v, t.values());
  auto* hero = root.AddComponent<CorvelAnim>();
  ReadHero(*hero, v);
  auto* follower = root.GetComponent<engine::BoundingBoxFollower>();
  if (v.Has("weapons") && v.Raw()["weapons"].is_array()) {
    const std::size_t slots = v.Raw()["weapons"].size();
    for (std::size_t slot = 0; slot < slots; ++slot) {
      const TemplateValues w(&tuning->name(), &v.Raw()["weapons"][slot]);
      hero->weapons.push_back(AddWeapon(root, *hero, *follower, w, slot));
    }
  }
  FinishHero(root, *hero, ghost, *tuning, t.values(), [](HeroLevels& levels) {
    levels.Add<CorvelAI>();
    levels.Add<CorvelAI2>();
  });
}

// --- Shots -------------------------------------------------------------------------------------

void BuildBullet(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* shot = root.AddComponent<CorvelNormalBullet>();
  shot->weapon = ProjectileWeapon(root, v, *shot, true);
  shot->speed = v.Float("speed", shot->speed);
}

void BuildBarrageBullet(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* shot = root.AddComponent<CorvelSkill4Bullet>();
  shot->weapon = ProjectileWeapon(root, v, *shot, true);
  shot->range = v.Float("range", shot->range);
  shot->speed = v.Float("speed", shot->speed);
}

void BuildBlastShot(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  // The shot hears its contacts before its weapon.
  auto* shot = root.AddComponent<CorvelSkill2>();
  auto* flight = root.AddComponent<engine::CircleCollider2D>();
  flight->radius = v.Float("radius", flight->radius);
  flight->offset = v.Vec2("radiusOffset", flight->offset);
  auto* blast = root.AddComponent<engine::PolygonCollider2D>();
  blast->SetPoints(Points(v, "blastPoints", blast->points));
  blast->SetEnabled(false);
  auto* weapon = root.AddComponent<RangeWeapon>();
  weapon->numberLane = v.Int("numberLane", 3);
  weapon->isBullet = false;
  weapon->owner = shot;
  shot->weapon = weapon;
  shot->col1 = flight;
  shot->col2 = blast;
  shot->idle = v.String("idle", "");
  shot->explo = v.String("explo", "");
  shot->range = v.Float("range", shot->range);
  shot->speed = v.Float("speed", shot->speed);
}

}  // namespace

void RegisterCorvelHero() {
  HeroList::Add({3, "corvel_player", "corvel_enemy"});
  RegisterTuning("CorvelTuning", "skeletons/corvel.json",
                 {"attack1", "attack2", "attack3", "skill1", "skill2", "skill3_1", "skill3_2", "skill3_3",
                  "skill4_mix_gun", "skill4_move1", "skill4_move2"});
  engine::TemplateLibrary::RegisterBuilder("CorvelAnim", BuildCorvel);
  engine::TemplateLibrary::RegisterBuilder("CorvelNormalBullet", BuildBullet);
  engine::TemplateLibrary::RegisterBuilder("CorvelSkill4Bullet", BuildBarrageBullet);
  engine::TemplateLibrary::RegisterBuilder("CorvelSkill2", BuildBlastShot);
  engine::TemplateLibrary::RegisterCheck("CorvelSkill2",
                                         engine::AnimationNameCheck("skeletons/corvel_blast_shot.json", {"idle", "explo"}));
}

}  // namespace game
