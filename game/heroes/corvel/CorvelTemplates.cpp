/*
 * Turns template values into the live objects of one hero and his three kinds of shot.
 * RegisterCorvelHero() ties a builder to each template kind; a builder adds components to the root
 * it is given, copies values into their fields and links the parts. Float and vector reads pass
 * the field's present value as the fallback, so a key left out keeps what the component started
 * with, while a missing string becomes empty. A component therefore has to be added before its
 * values are read.
 */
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

// The lambda is the part of the shared BuildHero() that belongs to this hero: his fields first,
// then his weapon slots. It holds root by reference, so it must not outlive this call.
void BuildCorvel(GameObject& root, const Template& t) {
  const auto build = [&root](CorvelAnim& hero, const Template& tuning, const TemplateValues& v) {
    ReadHero(hero, v);
    AddWeaponSlots(root, hero, hero.weapons, tuning);
  };
  BuildHero<CorvelAnim, CorvelAI, CorvelAI2>(root, t, "corvel", build);
}

// --- Shots -------------------------------------------------------------------------------------

void BuildBullet(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* shot = root.AddComponent<CorvelNormalBullet>();
  // ProjectileWeapon() takes the shot by reference, so the component has to exist first; the
  // result then goes back into the shot.
  shot->weapon = ProjectileWeapon(root, v, *shot, true);
  shot->speed = v.Float("speed", shot->speed);
}

// Built like the plain bullet, except that this shot also takes a range from the template.
void BuildBarrageBullet(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* shot = root.AddComponent<CorvelSkill4Bullet>();
  shot->weapon = ProjectileWeapon(root, v, *shot, true);
  shot->range = v.Float("range", shot->range);
  shot->speed = v.Float("speed", shot->speed);
}

// Unlike the other two shots, this one carries two colliders, a circle and a polygon, and is
// handed both as col1 and col2. Its weapon is put together by hand instead of through
// ProjectileWeapon().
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
  // The polygon starts switched off; left on, a fresh shot would touch things with its blast shape
  // from the first moment.
  blast->SetEnabled(false);
  auto* weapon = root.AddComponent<RangeWeapon>();
  // The fallback is a literal here, not the weapon's own value: a template without numberLane gets
  // 3.
  weapon->numberLane = v.Int("numberLane", 3);
  weapon->isBullet = false;
  // Shot and weapon point at each other, so both links have to be set.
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
  // The list repeats the eleven string keys that ReadHero() reads with an empty fallback, so a
  // clip name added there belongs here too.
  RegisterTuning("CorvelTuning", "skeletons/corvel.json",
                 {"attack1", "attack2", "attack3", "skill1", "skill2", "skill3_1", "skill3_2", "skill3_3",
                  "skill4_mix_gun", "skill4_move1", "skill4_move2"});
  engine::TemplateLibrary::RegisterBuilder("CorvelAnim", BuildCorvel);
  engine::TemplateLibrary::RegisterBuilder("CorvelNormalBullet", BuildBullet);
  engine::TemplateLibrary::RegisterBuilder("CorvelSkill4Bullet", BuildBarrageBullet);
  engine::TemplateLibrary::RegisterBuilder("CorvelSkill2", BuildBlastShot);
  // The check covers the two names BuildBlastShot() reads, and is registered under the same kind
  // name as that builder.
  engine::TemplateLibrary::RegisterCheck("CorvelSkill2",
                                         engine::AnimationNameCheck("skeletons/corvel_blast_shot.json", {"idle", "explo"}));
}

}  // namespace game
