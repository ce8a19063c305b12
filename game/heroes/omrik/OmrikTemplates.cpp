/*
 * Turns template values into the gunner's game objects. RegisterOmrikHero ties each template kind
 * to a Build function, which reads the values, adds components to the root it is given and wires
 * their pointers to one another. Most numbers pass the component's current value as the default,
 * so a missing field leaves it alone, while a missing clip name becomes an empty string. No shot,
 * trap or blast learns its gunner, side or lane here; OnSpawn gives it those each time it is used.
 */
#include "game/heroes/omrik/OmrikTemplates.hpp"

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationNameCheck.hpp"
#include "engine/animation/SkeletonRenderer.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/HeroLevels.hpp"
#include "game/heroes/common/HeroList.hpp"
#include "game/heroes/common/HeroTemplates.hpp"
#include "game/heroes/omrik/OmrikAI.hpp"
#include "game/heroes/omrik/OmrikAnim.hpp"
#include "game/heroes/omrik/OmrikBullets.hpp"
#include "game/heroes/omrik/OmrikTraps.hpp"

namespace game {

namespace {

using engine::GameObject;
using engine::Template;
using engine::TemplateValues;
using namespace herotemplates;

// An area that hits everything inside it when told to, on a child of its own so that the
// object's other trigger never decides what the area holds.
MeleeWeapon* AreaWeapon(GameObject& root, const TemplateValues& v, PoolPrefab& owner) {
  // The child has a layer of its own, so a change of side has to be written to the weapon's object
  // as well as to the root, as the OnSpawn code of the trap and the shell blast does.
  GameObject* area = GameObject::Create("Area", &root.transform());
  auto* box = area->AddComponent<engine::BoxCollider2D>();
  box->size = v.Vec2("areaSize", box->size);
  box->offset = v.Vec2("areaOffset", box->offset);
  auto* weapon = area->AddComponent<MeleeWeapon>();
  weapon->numberLane = v.Int("numberLane", 3);
  weapon->owner = &owner;
  return weapon;
}

engine::Transform* Point(GameObject& root, const TemplateValues& v, const std::string& field) {
  GameObject* point = GameObject::Create(field, &root.transform());
  // The field's name also names the object. A missing field gives a zero offset, which puts the
  // point on the hero's own origin.
  point->transform().localPosition = Vec3(v, field, {});
  return &point->transform();
}

// --- The hero ----------------------------------------------------------------------------------

void ReadHero(OmrikAnim& hero, const TemplateValues& v) {
  ReadHeroBase(hero, v);
  hero.range = v.Float("range", hero.range);
  hero.rateBullet4 = v.Float("rateBullet4", hero.rateBullet4);
  hero.timeAddSpeed = v.Float("timeAddSpeed", hero.timeAddSpeed);
  hero.rateAddSpeed = v.Float("rateAddSpeed", hero.rateAddSpeed);
  hero.trap = TemplateOf(v, "trap");
  hero.grenadeSkill1 = TemplateOf(v, "grenadeSkill1");
  hero.normalBullet = TemplateOf(v, "normalBullet");
  hero.bullet4 = TemplateOf(v, "bullet4");
  hero.skill2Bullet = TemplateOf(v, "skill2Bullet");
  hero.skill4Bullet1 = TemplateOf(v, "skill4Bullet1");
  hero.skill4Bullet2 = TemplateOf(v, "skill4Bullet2");
  // The clip names read from here on are listed again in RegisterOmrikHero, so a new clip field
  // needs an entry in both places.
  hero.attack1 = v.String("attack1", "");
  hero.attack2 = v.String("attack2", "");
  hero.attack3 = v.String("attack3", "");
  hero.attack4 = v.String("attack4", "");
  hero.reload = v.String("reload", "");
  hero.skill1 = v.String("skill1", "");
  hero.skill2 = v.String("skill2", "");
  hero.skill3 = v.String("skill3", "");
  hero.skill4 = v.String("skill4", "");
  hero.atk123 = Clip(v, "atk123");
  hero.atk4 = Clip(v, "atk4");
  hero.skill3Audio = Clip(v, "skill3Audio");
}

void AddAimLine(GameObject& root, OmrikAnim& hero, const TemplateValues& v) {
  GameObject* object = GameObject::Create("LineSkill2", &root.transform());
  auto* line = object->AddComponent<engine::LineRenderer>();
  // In local space the line keeps its place on the gunner while he moves.
  line->useWorldSpace = false;
  line->SetColors(v.Colour("lineColor", {1, 0.3f, 0.2f, 0.8f}));
  line->sortingOrder = v.Int("lineSortingOrder", 14);
  auto* aim = object->AddComponent<OmrikSkill2>();
  aim->line = line;
  aim->omrik = &hero;
  aim->lineWidth = v.Float("lineWidth", aim->lineWidth);
  // Starts hidden, and StopLaser switches this same object off again. The hero keeps the object
  // and its component, one to show the line and the other to run it.
  object->SetActive(false);
  hero.lineSkill2 = object;
  hero.aimLine = aim;
}

void BuildOmrik(GameObject& root, const Template& t) {
  // Captures the root because the points and the aim line become its children. The capture is by
  // reference, so the callback must not be kept beyond this build.
  const auto build = [&root](OmrikAnim& hero, const Template& /*tuning*/, const TemplateValues& v) {
    ReadHero(hero, v);
    hero.skill2Point = Point(root, v, "skill2Point");
    hero.skill4Pos = Point(root, v, "skill4Pos");
    hero.skill4Target = Point(root, v, "skill4Target");
    AddAimLine(root, hero, v);
  };
  BuildHero<OmrikAnim, OmrikAI, OmrikAI2, OmrikAI3, OmrikAI4>(root, t, "omrik", build);
}

// --- Shots -------------------------------------------------------------------------------------

void BuildBullet(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* bullet = root.AddComponent<OmrikNormalBullet>();
  // The weapon is handed its bullet, so the bullet component has to exist first.
  bullet->weapon = ProjectileWeapon(root, v, *bullet, true);
  bullet->speed = v.Float("speed", bullet->speed);
}

void BuildGrenade(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  // This body carries the grenade's height, so gravityScale and mass shape the bounces together
  // with kThrowForce and firstForce: the same force lifts a heavier grenade less. The sideways way
  // comes from `speed` and ignores both.
  auto* body = root.AddComponent<engine::Rigidbody2D>();
  body->gravityScale = v.Float("gravityScale", body->gravityScale);
  body->mass = v.Float("mass", body->mass);
  auto* grenade = root.AddComponent<OmrikSkill1>();
  grenade->body2D = body;
  grenade->speedRotate = v.Float("speedRotate", grenade->speedRotate);
  grenade->speed = v.Float("speed", grenade->speed);
  // The grenade gets no weapon of its own; the blasts spawned from this template do the damage,
  // and without it the grenade just bounces and ends.
  grenade->skill1Efx = TemplateOf(v, "skill1Efx");
  grenade->firstForce = v.Vec2("firstForce", grenade->firstForce);
  grenade->skill1Audio = Clip(v, "skill1Audio");
}

void BuildGrenadeBlast(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 13);
  auto* blast = root.AddComponent<OmrikBulletSkill1>();
  blast->weapon = ProjectileWeapon(root, v, *blast, false);
  blast->explo = v.String("explo", "");
  blast->damageIncrease = v.Float("damageIncrease", blast->damageIncrease);
}

void BuildAimedShot(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  // The shot hears its contacts before its weapon, which may end it at the first.
  auto* shot = root.AddComponent<OmrikSkill2Bullet>();
  shot->weapon = ProjectileWeapon(root, v, *shot, false);
  shot->range = v.Float("range", shot->range);
  shot->speed = v.Float("speed", shot->speed);
  shot->tailSpeed = v.Float("tailSpeed", shot->tailSpeed);
  shot->tailA = v.Float("tailA", shot->tailA);
  // As a child the trail shares the shot's mirrored scale, so its start at local x = 1 lies ahead
  // of the shot in either direction.
  GameObject* tail = GameObject::Create("Tail", &root.transform());
  auto* sprite = tail->AddComponent<engine::SpriteRenderer>();
  sprite->shape = engine::SpriteShape::Ellipse;
  sprite->size = v.Vec2("tailSize", {2.4f, 0.3f});
  sprite->color = v.Colour("tailColor", {1, 0.6f, 0.2f, 0.6f});
  // One order below the shot's own value: the default 12 gives 11, which draws the trail behind
  // the shot.
  sprite->sortingOrder = v.Int("sortingOrder", 12) - 1;
  shot->tail = tail;
}

// --- Traps and the barrage ---------------------------------------------------------------------

void BuildTrap(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 4);
  auto* trap = root.AddComponent<OmrikTrap>();
  trap->figure = root.GetComponent<engine::SkeletonRenderer>();
  // This trigger senses the step that sets the trap off and is switched on and off as the trap
  // goes through its stages; the area weapon below it holds whoever the explosion hits.
  trap->trapCollider = Trigger(root, v);
  trap->weapon = AreaWeapon(root, v, *trap);
  trap->idle = v.String("idle", "");
  // OnComplete tells the stages apart by these names, so the three must differ: if explo2 named
  // the same clip as explo1, its end would start the second stage again instead of the third.
  trap->explo1 = v.String("explo1", "");
  trap->explo2 = v.String("explo2", "");
  trap->explo3 = v.String("explo3", "");
  trap->speed = v.Float("speed", trap->speed);
  trap->timeDespawn = v.Float("timeDespawn", trap->timeDespawn);
  trap->skill21Audio = Clip(v, "skill21Audio");
  trap->skill22Audio = Clip(v, "skill22Audio");
  trap->expEfx = TemplateOf(v, "expEfx");
}

void BuildTrapBlast(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  auto* blast = root.AddComponent<OmrikSkill3Exp>();
  // No weapon is added, since the trap itself deals the damage. The particles' duration also sets
  // how long the blast lives.
  blast->partical = Particles(root, v);
  blast->skill4Audio = Clip(v, "skill4Audio");
}

void BuildShell(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  Figure(root, v, 12);
  auto* shell = root.AddComponent<OmrikSkill4Bullet>();
  shell->speed = v.Float("speed", shell->speed);
  shell->explo = TemplateOf(v, "explo");
  // The last shell is marked by its template, not by counting shells. The flag is passed on to the
  // blast, which then scales its damage by kLastShellFactor.
  shell->isTheLastest = v.Bool("isTheLastest", false);
}

void BuildShellBlast(GameObject& root, const Template& t) {
  const TemplateValues v = t.values();
  auto* blast = root.AddComponent<OmrikSkill4Exp>();
  blast->partical = Particles(root, v);
  blast->weapon = AreaWeapon(root, v, *blast);
  blast->skill4Audio = Clip(v, "skill4Audio");
}

}  // namespace

void RegisterOmrikHero() {
  HeroList::Add({2, "omrik_player", "omrik_enemy"});
  RegisterTuning("OmrikTuning", "skeletons/omrik.json",
                 {"attack1", "attack2", "attack3", "attack4", "reload", "skill1", "skill2", "skill3", "skill4"});
  // Kinds are plain strings, so a misspelt one still compiles. Each is named after the component
  // its builder adds, the type that code spawning from the template asks SpawnAs for.
  engine::TemplateLibrary::RegisterBuilder("OmrikAnim", BuildOmrik);
  engine::TemplateLibrary::RegisterBuilder("OmrikNormalBullet", BuildBullet);
  engine::TemplateLibrary::RegisterBuilder("OmrikSkill1", BuildGrenade);
  engine::TemplateLibrary::RegisterBuilder("OmrikBulletSkill1", BuildGrenadeBlast);
  // `explo` is the field BuildGrenadeBlast reads as a clip name, so a new name for it has to be
  // changed in both places.
  engine::TemplateLibrary::RegisterCheck("OmrikBulletSkill1",
                                         engine::AnimationNameCheck("skeletons/omrik_grenade_blast.json", {"explo"}));
  engine::TemplateLibrary::RegisterBuilder("OmrikSkill2Bullet", BuildAimedShot);
  engine::TemplateLibrary::RegisterBuilder("OmrikTrap", BuildTrap);
  engine::TemplateLibrary::RegisterCheck(
      "OmrikTrap", engine::AnimationNameCheck("skeletons/omrik_trap.json", {"idle", "explo1", "explo2", "explo3"}));
  engine::TemplateLibrary::RegisterBuilder("OmrikSkill3Exp", BuildTrapBlast);
  engine::TemplateLibrary::RegisterBuilder("OmrikSkill4Bullet", BuildShell);
  engine::TemplateLibrary::RegisterBuilder("OmrikSkill4Exp", BuildShellBlast);
}

}  // namespace game
