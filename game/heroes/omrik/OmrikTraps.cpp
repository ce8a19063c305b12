/*
 * Runs the gunner's traps and his barrage. A trap slides, arms itself, waits in its idle clip and,
 * once stepped on, goes through three explosion clips, each started when the one before completes;
 * the start of the third deals the damage. A shell flies along a fixed line and ends in a blast
 * whose area deals its damage a frame later. The OnSpawn that takes an owner sets the lane and,
 * where there is a weapon, the side. Everything ends in OnDespawn, which hands the object back to
 * the skill pool.
 */
#include "game/heroes/omrik/OmrikTraps.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/animation/SkeletonRenderer.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/weapon/MeleeWeapon.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/omrik/OmrikAnim.hpp"

namespace game {

using skillobject::ReturnToSkillPool;

namespace {

void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) { RangeHeroAnim::PlaySound(clip); }

// A blast's particles play once; it ends when their emission does.
void PlayBlast(engine::ParticleSystem* partical) {
  if (partical == nullptr) return;
  partical->Stop(true);
  partical->Play();
}

}  // namespace

// --- The trap ----------------------------------------------------------------------------------

void OmrikTrap::OnSpawn() {
  EntityAnim::OnSpawn();
  // Numbers the uses of this pooled object, so that ForgetTrap is told which of them is ending.
  life += 1;
  exploding_ = false;
  moveCoroutine = StartRoutine(Move());
  if (anim != nullptr) {
    anim->state().ClearTrack(main);
    anim->skeleton().SetToSetupPose();
  }
  StartRoutine(DespawnByTime());
  // Off during the slide; Move switches it on at the end.
  if (trapCollider != nullptr) trapCollider->SetEnabled(false);
}

void OmrikTrap::OnSpawn(OmrikAnim& owner) {
  OnSpawn();
  omrik = &owner;
  const int layer = owner.SideLayer();
  // The layer is also what OnTriggerEnter2D reads later to tell which tag is the opponent's.
  gameObject()->layer = layer;
  lane = owner.lane;
  if (weapon != nullptr) {
    weapon->gameObject()->layer = layer;
    weapon->lane = owner.lane;
  }
  // Heroes draw at 6 - lane.
  constexpr int kGroundSortingBase = 5;
  // On lane 1 the trap draws at 4, just behind a hero of the same lane at 5.
  if (figure != nullptr) figure->sortingOrder = kGroundSortingBase - lane;
}

engine::Routine OmrikTrap::Move() {
  float s = speed;
  for (int step = 0; step < kSlideSteps; ++step) {
    // A step is a plain distance without deltaTime, so the length of the slide does not depend on
    // the frame rate. If kSlideKeep were 0.5, a speed of 1 would give steps of 1, 0.5, 0.25 and so
    // on.
    skillobject::MoveBy(transform(), moveLeft ? -s : s, 0);
    co_await engine::WaitSeconds{kSlideStepSeconds};
    s *= kSlideKeep;
  }
  // An empty handle tells OnExplosive that there is no slide left to stop.
  moveCoroutine = {};
  // Armed: from now on an opponent that steps on it sets it off.
  if (trapCollider != nullptr) trapCollider->SetEnabled(true);
  Idle();
}

void OmrikTrap::Idle() { skillobject::Play(anim, main, idle, true); }

engine::Routine OmrikTrap::DespawnByTime() {
  // Counts from the spawn, so the slide uses up part of this time.
  co_await engine::WaitSeconds{timeDespawn};
  OnDespawn();
}

void OmrikTrap::OnTriggerEnter2D(engine::Collider2D& other) {
  if (omrik == nullptr || exploding_ || trapCollider == nullptr || !trapCollider->enabled()) return;
  const std::string_view wanted = gameObject()->layer == Weapon::kPlayerWeaponLayer ? Tags::enemy : Tags::player;
  if (other.gameObject()->tag != wanted) return;
  const PlayerAnim* hero = other.gameObject()->GetComponentInParent<PlayerAnim>();
  if (hero == nullptr || std::abs(hero->lane - lane) > 1) return;
  OnExplosive();
  // Has to follow OnExplosive, which switches the trigger on.
  trapCollider->SetEnabled(false);
}

void OmrikTrap::OnExplosive() {
  if (!moveCoroutine.Empty()) {
    // A slide left running would later put the idle clip over the explosion.
    StopRoutine(moveCoroutine);
    moveCoroutine = {};
  }
  exploding_ = true;
  if (trapCollider != nullptr) trapCollider->SetEnabled(true);
  Explo1();
}

void OmrikTrap::Stage(const std::string& clip, const std::shared_ptr<engine::AudioClip>& sound) {
  skillobject::Play(anim, main, clip, false);
  if (sound != nullptr) PlaySound(sound);
}

void OmrikTrap::Explo1() { Stage(explo1, skill21Audio); }

void OmrikTrap::Explo2() { Stage(explo2, skill22Audio); }

void OmrikTrap::Explo3() {
  Stage(explo3, nullptr);
  if (expEfx == nullptr || SkillPool::pool == nullptr || omrik == nullptr) return;
  if (auto* blast = SkillPool::pool->SpawnAs<OmrikSkill3Exp>(*expEfx)) blast->OnSpawn(*omrik, transform().position());
}

void OmrikTrap::OnStart(engine::TrackEntry& trackEntry) {
  EntityAnim::OnStart(trackEntry);
  // The damage hangs on the clip's start event, not on the call to Explo3, and is dealt once for
  // each time the clip starts.
  if (trackEntry.animationName() == explo3 && weapon != nullptr && omrik != nullptr) {
    weapon->DealDamage(omrik->CountDamageSkill(2));
  }
}

void OmrikTrap::OnComplete(engine::TrackEntry& trackEntry) {
  EntityAnim::OnComplete(trackEntry);
  const std::string& clip = trackEntry.animationName();
  // The idle clip loops and can complete many times; its name matches no branch, so the trap goes
  // on waiting.
  if (clip == explo1) {
    Explo2();
  } else if (clip == explo2) {
    Explo3();
  } else if (clip == explo3) {
    OnDespawn();
  }
}

void OmrikTrap::OnDespawn() {
  EntityAnim::OnDespawn();
  // The lifetime timer and the end of the third clip both lead here. On an object that is already
  // inactive, the owner is not told again and nothing goes back to the pool twice.
  if (!gameObject()->activeSelf()) return;
  if (omrik != nullptr) omrik->ForgetTrap(*this, life);
  ReturnToSkillPool(*this);
}

// --- The trap's blast --------------------------------------------------------------------------

void OmrikSkill3Exp::OnSpawn() {
  PoolPrefab::OnSpawn();
  PlayBlast(partical);
  StartRoutine(DespawnByTime());
}

void OmrikSkill3Exp::OnSpawn(OmrikAnim& owner, engine::Vector3 pos) {
  OnSpawn();
  omrik = &owner;
  lane = owner.lane;
  transform().SetPosition(pos);
  PlaySound(skill4Audio);
}

engine::Routine OmrikSkill3Exp::DespawnByTime() {
  // Without particles the wait is 0 seconds, so the blast does not linger.
  co_await engine::WaitSeconds{partical != nullptr ? partical->duration : 0.0f};
  OnDespawn();
}

void OmrikSkill3Exp::OnDespawn() {
  PoolPrefab::OnDespawn();
  ReturnToSkillPool(*this);
}

// --- A shell of the barrage --------------------------------------------------------------------

void OmrikSkill4Bullet::OnSpawn(OmrikAnim& owner, engine::Vector3 pos) {
  OnSpawn();
  omrik = &owner;
  lane = owner.lane;
  transform().SetPosition(pos);
  // Every shell of one barrage flies parallel to the line from his start point to his target.
  engine::Vector3 line{1, 0, 0};
  if (owner.skill4Target != nullptr && owner.skill4Pos != nullptr) {
    line = owner.skill4Target->position() - owner.skill4Pos->position();
  }
  // A line of (3, -4) has length 5 and gives the direction (0.6, -0.8) and a rotation of about -53
  // degrees. A length of 0 gives no direction; Arrived is then true at once and the shell bursts
  // on its first Update.
  const float length = std::sqrt(line.x * line.x + line.y * line.y);
  direction = length > 0 ? engine::Vector3{line.x / length, line.y / length, 0} : engine::Vector3{};
  transform().localRotation = length > 0 ? std::atan2(line.y, line.x) * 180.0f / 3.14159265358979f : 0.0f;
  transform().localScale = {1, 1, 1};
  posExplo = owner.skill4Target != nullptr ? owner.skill4Target->position() : pos;
}

bool OmrikSkill4Bullet::Arrived() const {
  const engine::Vector3 p = transform().position();
  // For a falling shell height alone decides, so shells that start side by side land side by side
  // at the target's height instead of meeting in one point.
  if (direction.y < 0) return p.y <= posExplo.y;
  // A flight that does not go down ends where it reaches or passes its target along its line.
  return (posExplo.x - p.x) * direction.x + (posExplo.y - p.y) * direction.y <= 0;
}

void OmrikSkill4Bullet::Update() {
  if (omrik == nullptr) return;
  if (!Arrived()) {
    const float step = speed * engine::Time::deltaTime;
    skillobject::MoveBy(transform(), direction.x * step, direction.y * step);
    return;
  }
  engine::Vector3 p = transform().position();
  // The last step can carry the shell past the end height; the blast belongs on it. x stays where
  // the flight ended.
  p.y = posExplo.y;
  transform().SetPosition(p);
  OnDespawn();
}

void OmrikSkill4Bullet::OnDespawn() {
  PoolPrefab::OnDespawn();
  if (!gameObject()->activeSelf()) return;
  // The blast takes the shell's position, so it is spawned before the shell goes back to the pool.
  if (explo != nullptr && SkillPool::pool != nullptr && omrik != nullptr) {
    if (auto* blast = SkillPool::pool->SpawnAs<OmrikSkill4Exp>(*explo)) {
      blast->OnSpawn(*omrik, transform().position(), isTheLastest);
    }
  }
  ReturnToSkillPool(*this);
}

// --- A shell's blast ---------------------------------------------------------------------------

void OmrikSkill4Exp::OnSpawn() {
  PoolPrefab::OnSpawn();
  PlayBlast(partical);
  StartRoutine(DespawnByTime());
}

void OmrikSkill4Exp::OnSpawn(OmrikAnim& owner, engine::Vector3 pos, bool isLatest) {
  // The side comes first, so the area takes in only opponents from its first physics phase.
  const int layer = owner.SideLayer();
  gameObject()->layer = layer;
  if (weapon != nullptr) weapon->gameObject()->layer = layer;
  OnSpawn();
  omrik = &owner;
  isLastest = isLatest;
  lane = owner.lane;
  if (weapon != nullptr) weapon->lane = owner.lane;
  transform().SetPosition(pos);
  StartRoutine(DealDamage());
  PlaySound(skill4Audio);
}

engine::Routine OmrikSkill4Exp::DealDamage() {
  // One frame, so the area has taken in what stands inside it.
  co_await engine::NextFrame{};
  if (omrik == nullptr || weapon == nullptr) co_return;
  // Counted when the blast hits, not when the shell was fired, so it follows the owner's values at
  // that moment.
  int amount = omrik->CountDamageSkill(3);
  if (isLastest) amount = engine::Round(static_cast<float>(amount) * kLastShellFactor);
  weapon->DealDamage(amount);
}

engine::Routine OmrikSkill4Exp::DespawnByTime() {
  co_await engine::WaitSeconds{partical != nullptr ? partical->duration : 0.0f};
  OnDespawn();
}

void OmrikSkill4Exp::OnDespawn() {
  PoolPrefab::OnDespawn();
  ReturnToSkillPool(*this);
}

}  // namespace game
