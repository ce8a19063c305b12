/*
 * Flies and ends three kinds of pooled shots. In each, the OnSpawn with arguments first runs the
 * plain one, then fills in the owner, side, lane and the start from which Update measures the
 * flight. The two bullets leave flying and ending to FlyStraight. The blast shot runs on two
 * flags: blastRequested_ lets one request through, and a frame later isExplo stops the flight.
 * Each OnDespawn hands the object back to the pool as its last step.
 */
#include "game/heroes/corvel/CorvelBullets.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/core/data/Tags.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/corvel/CorvelAnim.hpp"

namespace game {

using skillobject::ReturnToSkillPool;

namespace {

// The blast's clip plays on the shot's main track.
constexpr int kShotTrack = EntityAnim::main;

// The side, lane, start and facing of a shot that flies straight from `start`.
void Launch(PoolPrefab& shot, RangeWeapon* weapon, CorvelAnim& owner, engine::Vector3 start, bool moveLeft) {
  skillobject::Launch(shot, weapon, owner.SideLayer(), owner.lane, start);
  shot.transform().localScale = {moveLeft ? 1.0f : -1.0f, 1, 1};
}

}  // namespace

// --- The combo's bullet ------------------------------------------------------------------------

void CorvelNormalBullet::OnSpawn(CorvelAnim& owner, engine::Vector3 start, bool moveLeft) {
  OnSpawn();
  corvel = &owner;
  Launch(*this, weapon, owner, start, moveLeft);
  // Damage is not set here: BasicHit has already loaded it into the weapon before this call.
  if (weapon != nullptr) weapon->player = &owner;
  isMoveLeft = moveLeft;
  firstPos = start;
}

void CorvelNormalBullet::Update() {
  // The range is read from the owner every frame, so a change to it also counts for shots in the
  // air.
  if (corvel != nullptr) skillobject::FlyStraight(*this, firstPos, corvel->range, speed, isMoveLeft);
}

void CorvelNormalBullet::OnDespawn() {
  PoolPrefab::OnDespawn();
  ReturnToSkillPool(*this);
}

// --- The barrage's bullet ----------------------------------------------------------------------

void CorvelSkill4Bullet::OnSpawn(CorvelAnim& owner, engine::Vector3 start, bool moveLeft) {
  OnSpawn();
  corvel = &owner;
  Launch(*this, weapon, owner, start, moveLeft);
  if (weapon != nullptr) {
    // Skills are counted from zero here: 3 is skill 4, as 1 is skill 2 for the blast shot.
    weapon->damage = owner.CountDamageSkill(3);
    // A skill's bullet names no attacker and carries no BloodScent, whoever fired it before.
    weapon->player = nullptr;
    weapon->isBloodScent = false;
  }
  isMoveLeft = moveLeft;
  firstPos = start;
}

void CorvelSkill4Bullet::Update() {
  if (corvel != nullptr) skillobject::FlyStraight(*this, firstPos, range, speed, isMoveLeft);
}

void CorvelSkill4Bullet::OnDespawn() {
  PoolPrefab::OnDespawn();
  ReturnToSkillPool(*this);
}

// --- The blast shot ----------------------------------------------------------------------------

void CorvelSkill2::OnSpawn() {
  EntityAnim::OnSpawn();
  blastRequested_ = false;
  isExplo = false;
  // An earlier blast leaves this collider off and the area on, so both are put back before the
  // object flies again.
  if (col1 != nullptr) col1->SetEnabled(true);
  if (col2 != nullptr) col2->SetEnabled(false);
  Idle();
}

void CorvelSkill2::Idle() { skillobject::Play(anim, kShotTrack, idle, true); }

void CorvelSkill2::OnSpawn(CorvelAnim& owner, engine::Vector3 start, bool moveLeft) {
  OnSpawn();
  corvel = &owner;
  Launch(*this, weapon, owner, start, moveLeft);
  if (weapon != nullptr) {
    weapon->damage = owner.CountDamageSkill(1);
    weapon->player = nullptr;
    weapon->isBloodScent = false;
  }
  isMoveLeft = moveLeft;
  firstPos = start;
  isExplo = false;
}

void CorvelSkill2::Update() {
  EntityAnim::Update();
  if (corvel == nullptr || !gameObject()->activeSelf()) return;
  if (skillobject::Distance(firstPos, transform().position()) > range) {
    RequestBlast();
  } else if (!isExplo) {
    // A touch only requests the blast, so the shot flies on until Explo sets isExplo.
    const float step = speed * engine::Time::deltaTime;
    skillobject::MoveBy(transform(), isMoveLeft ? -step : step, 0);
  }
}

void CorvelSkill2::OnTriggerEnter2D(engine::Collider2D& other) {
  if (corvel == nullptr || blastRequested_ || !gameObject()->activeSelf()) return;
  const std::string_view wanted = corvel->gameObject()->tag == Tags::player ? Tags::enemy : Tags::player;
  // Any opposing hero it touches sets it off, whatever his lane; the blast's area then hits by
  // the lane window, as every hit does.
  if (other.gameObject()->tag != wanted) return;
  RequestBlast();
}

void CorvelSkill2::RequestBlast() {
  if (blastRequested_) return;
  // Set before Explo starts, because Explo waits a frame in which the range check or another touch
  // could ask again.
  blastRequested_ = true;
  StartRoutine(Explo());
}

engine::Routine CorvelSkill2::Explo() {
  co_await engine::NextFrame{};
  isExplo = true;
  if (col1 != nullptr) col1->SetEnabled(false);
  StartRoutine(OnExplo());
  // The clip's length alone times the end, while OnExplo counts frames. At 60 frames a second its
  // seven frames take about 0.12 s, at 30 about 0.23 s, and the clip must outlast them for the
  // area to hit. Without a figure the wait is 0 seconds.
  StartRoutine(Despawn(skillobject::ClipSeconds(skillobject::Play(anim, kShotTrack, explo, false))));
}

engine::Routine CorvelSkill2::OnExplo() {
  for (int i = 0; i < kBlastDelayFrames; ++i) co_await engine::NextFrame{};
  if (col2 != nullptr) col2->SetEnabled(true);
}

engine::Routine CorvelSkill2::Despawn(float seconds) {
  co_await engine::WaitSeconds{seconds};
  OnDespawn();
}

void CorvelSkill2::OnDespawn() {
  EntityAnim::OnDespawn();
  ReturnToSkillPool(*this);
}

}  // namespace game
