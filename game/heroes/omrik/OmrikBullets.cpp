/*
 * Runs the gunner's shots from spawn to pool, plus his aim line. The OnSpawn that takes an owner
 * first calls the parameterless one, which wipes what the previous use left, then sets owner,
 * lane, side and start. Bullets and the aimed shot move through skillobject::FlyStraight, while
 * the grenade leaves its height to physics, steps sideways itself and spawns a blast at each
 * landing. OnDespawn runs the base class first and gives the object back to the skill pool last.
 * The aim line is not pooled: it thins in an endless routine that StopLaser has to end.
 */
#include "game/heroes/omrik/OmrikBullets.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/LineRenderer.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/omrik/OmrikAnim.hpp"

namespace game {

using skillobject::MoveBy;
using skillobject::ReturnToSkillPool;

namespace {

// The blast's clip plays on the figure's first track.
constexpr int kBlastTrack = 0;

void FaceShot(engine::Transform& t, bool moveLeft) {
  // Mirroring goes through the sign of x alone: a shot to the left gets (-0.28, 0.28, 0.28).
  t.localScale = {moveLeft ? -kOmrikShotScale : kOmrikShotScale, kOmrikShotScale, kOmrikShotScale};
}

// The side, lane, start and facing of a shot that flies straight from `start`.
void Launch(PoolPrefab& shot, RangeWeapon* weapon, OmrikAnim& owner, engine::Vector3 start, bool moveLeft) {
  skillobject::Launch(shot, weapon, owner.SideLayer(), owner.lane, start);
  FaceShot(shot.transform(), moveLeft);
}

}  // namespace

// --- The gun cycle's shots ---------------------------------------------------------------------

void OmrikNormalBullet::OnSpawn(OmrikAnim& owner, engine::Vector3 start, bool moveLeft) {
  OnSpawn();
  omrik = &owner;
  Launch(*this, weapon, owner, start, moveLeft);
  if (weapon != nullptr) weapon->player = &owner;
  isMoveLeft = moveLeft;
  firstPos = start;
}

void OmrikNormalBullet::Update() {
  // The range is read from the owner every frame, so a change to it also reaches bullets already
  // in flight.
  if (omrik != nullptr) skillobject::FlyStraight(*this, firstPos, omrik->range, speed, isMoveLeft);
}

void OmrikNormalBullet::OnDespawn() {
  PoolPrefab::OnDespawn();
  ReturnToSkillPool(*this);
}

// --- The grenade -------------------------------------------------------------------------------

void OmrikSkill1::OnSpawn() {
  PoolPrefab::OnSpawn();
  under = false;
  count = 0;
  // Speed left over from the last flight would otherwise add to the throw.
  if (body2D != nullptr) body2D->velocity = {};
}

void OmrikSkill1::OnSpawn(OmrikAnim& owner, engine::Vector3 pos, bool moveLeft) {
  OnSpawn();
  omrik = &owner;
  lane = owner.lane;
  transform().SetPosition(pos);
  transform().localRotation = 0;
  // The line of his feet, not the throw's start higher up.
  firstPos = owner.transform().position();
  isMoveLeft = moveLeft;
  if (body2D != nullptr) body2D->AddForce({0, kThrowForce});
}

void OmrikSkill1::Update() {
  if (omrik == nullptr) return;
  // A fixed spin a frame.
  transform().localRotation += isMoveLeft ? speedRotate : -speedRotate;
  const float step = speed * engine::Time::deltaTime;
  MoveBy(transform(), isMoveLeft ? -step : step, 0);
  // Above the ground line the grenade is made ready for its next landing. At or below it, `under`
  // makes a landing count once, however many frames the grenade takes to rise again.
  if (transform().position().y > firstPos.y) {
    under = false;
    return;
  }
  if (!under) {
    count += 1;
    HeroAnim<RangePlayer>::PlaySound(skill1Audio);
    under = true;
    if (body2D != nullptr) {
      // The falling speed is dropped before the push, so a bounce does not depend on how fast the
      // grenade came down. The first landing gets firstForce, the second firstForce / 2 * 1.4,
      // which is 0.7 of it.
      body2D->velocity = {};
      body2D->AddForce(count == 1 ? firstForce : firstForce / static_cast<float>(count) * kBounceKeep);
    }
    // `count` already includes this landing, so the three landings blast with indexes 0, 1 and 2.
    Blast(count - 1);
  }
  if (count >= kBounces) OnDespawn();
}

void OmrikSkill1::Blast(int index) {
  if (skill1Efx == nullptr || SkillPool::pool == nullptr || omrik == nullptr) return;
  if (auto* blast = SkillPool::pool->SpawnAs<OmrikBulletSkill1>(*skill1Efx)) {
    blast->OnSpawn(*omrik, transform().position(), index);
  }
}

void OmrikSkill1::OnDespawn() {
  PoolPrefab::OnDespawn();
  // An object that is already inactive must neither blast nor enter the pool again.
  if (!gameObject()->activeSelf()) return;
  // The last blast, where the third landing was.
  Blast(kBounces);
  ReturnToSkillPool(*this);
}

// --- A grenade blast ---------------------------------------------------------------------------

void OmrikBulletSkill1::OnSpawn() {
  EntityAnim::OnSpawn();
  if (anim != nullptr) anim->state().ClearTracks();
  // The clip's own length decides how long the blast lives.
  StartRoutine(Despawn(skillobject::ClipSeconds(skillobject::Play(anim, kBlastTrack, explo, false))));
}

void OmrikBulletSkill1::OnSpawn(OmrikAnim& owner, engine::Vector3 pos, int blastIndex) {
  OnSpawn();
  omrik = &owner;
  skillobject::Launch(*this, weapon, owner.SideLayer(), owner.lane, pos);
  index = blastIndex;
  if (weapon != nullptr) {
    // With a damageIncrease of 0.1 and an owner damage of 50, index 0 adds nothing to the skill's
    // damage and index 3 adds 15.
    weapon->damage = owner.CountDamageSkill(0) + engine::Round(damageIncrease * static_cast<float>(index * owner.damage));
  }
}

engine::Routine OmrikBulletSkill1::Despawn(float seconds) {
  co_await engine::WaitSeconds{seconds};
  OnDespawn();
}

void OmrikBulletSkill1::OnDespawn() {
  EntityAnim::OnDespawn();
  ReturnToSkillPool(*this);
}

// --- The aim line ------------------------------------------------------------------------------

void OmrikSkill2::OnSpawn() {
  if (line != nullptr) line->startWidth = line->endWidth = lineWidth;
  // A routine still running from an earlier aim would thin the line twice a frame.
  StopRoutine(laser);
  laser = StartRoutine(OnLaser());
}

engine::Routine OmrikSkill2::OnLaser() {
  for (;;) {
    if (line != nullptr) {
      // A width of 0.3 is down to 0 after about 20 frames; the routine then idles there until it
      // is stopped.
      line->startWidth = std::max(0.0f, line->startWidth - kThinning);
      line->endWidth = std::max(0.0f, line->endWidth - kThinning);
    }
    co_await engine::NextFrame{};
  }
}

void OmrikSkill2::StopLaser() {
  if (laser.Empty()) return;
  StopRoutine(laser);
  laser = {};
  gameObject()->SetActive(false);
}

// --- The aimed shot ----------------------------------------------------------------------------

void OmrikSkill2Bullet::OnSpawn() {
  PoolPrefab::OnSpawn();
  addedSpeed = false;
}

void OmrikSkill2Bullet::OnSpawn(OmrikAnim& owner, engine::Vector3 start, bool moveLeft) {
  OnSpawn();
  omrik = &owner;
  Launch(*this, weapon, owner, start, moveLeft);
  if (weapon != nullptr) weapon->damage = owner.CountDamageSkill(1);
  isMoveLeft = moveLeft;
  firstPos = start;
  if (tail != nullptr) tail->transform().localPosition = {1, 0, 0};
  tempTailSpeed = tailSpeed;
}

void OmrikSkill2Bullet::Update() {
  if (omrik == nullptr) return;
  // tailA comes off once a frame, whatever the frame's length: with a tailSpeed of 6 and a tailA
  // of 0.5 the extra speed is 5.5 in the first frame, 0 in the twelfth and negative after that.
  tempTailSpeed -= tailA;
  if (!skillobject::FlyStraight(*this, firstPos, range, speed, isMoveLeft)) return;
  // With a positive tailSpeed the trail first pulls ahead of the shot, then drops back.
  const float direction = isMoveLeft ? -1.0f : 1.0f;
  if (tail != nullptr) MoveBy(tail->transform(), direction * tempTailSpeed * engine::Time::deltaTime, 0);
}

void OmrikSkill2Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
  if (omrik == nullptr || addedSpeed || !gameObject()->activeSelf()) return;
  const std::string_view wanted = omrik->gameObject()->tag == Tags::player ? Tags::enemy : Tags::player;
  if (other.gameObject()->tag != wanted) return;
  const PlayerAnim* hero = other.gameObject()->GetComponentInParent<PlayerAnim>();
  // Neighbouring lanes count too: a shot on lane 2 accepts a hero on lane 1, 2 or 3.
  if (hero == nullptr || std::abs(hero->lane - lane) > 1) return;
  StartRoutine(BonusWindow());
  // The bonus runs on its owner, so that it ends whole even once this shot is back in the pool.
  omrik->StartRoutine(omrik->AddSpeed(kSpeedRate, kSpeedSeconds));
}

engine::Routine OmrikSkill2Bullet::BonusWindow() {
  // While this is set, touching another opponent starts no second bonus. A shot that is pooled
  // during the wait has the flag cleared by its next OnSpawn.
  addedSpeed = true;
  co_await engine::WaitSeconds{kSpeedSeconds};
  addedSpeed = false;
}

void OmrikSkill2Bullet::OnDespawn() {
  PoolPrefab::OnDespawn();
  ReturnToSkillPool(*this);
}

}  // namespace game
