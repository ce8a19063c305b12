/*
 * Flies, ends and returns to the pool the arrows and skill objects Pellis fires. The OnSpawn
 * overload that takes her first runs the plain one, then writes the values of this use, such as
 * place, side or facing, because a pooled object still carries those of its last one. Update moves
 * what flies, and a range, a height, the field's edge or a timer leads to OnDespawn. Where an end
 * has a consequence, OnDespawn checks that the object is still active, triggers it and only then
 * gives the object back. Skill 3 is a chain of such ends: the hawk leaves a burst, and the burst
 * leaves the fan.
 */
#include "game/heroes/pellis/PellisArrows.hpp"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/effects/ControlEffect.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/pellis/PellisAnim.hpp"

namespace game {

namespace {

using skillobject::MoveBy;

// Degrees to radians: rotations are kept in degrees, while std::cos and std::sin take radians.
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Without a running match the lower edge counts as 0, so lane floors are then measured from height
// 0.
float FieldBottom() { return ControlGame::ins != nullptr ? ControlGame::ins->leftDown.y : 0.0f; }

// Along the object's own x axis, which its x scale turns around.
void MoveAlongAxis(engine::Transform& t, float distance) {
  // The sign turns both parts, not just x. At a rotation of -30 and a distance of 1, an unmirrored
  // arrow moves by (0.87, -0.5) and a mirrored one by (-0.87, 0.5), so a mirrored object needs the
  // opposite angle to keep its slope.
  const float a = t.rotation() * kDegrees;
  const float sign = t.localScale.x < 0 ? -1.0f : 1.0f;
  MoveBy(t, std::cos(a) * distance * sign, std::sin(a) * distance * sign);
}

// Writes the whole scale, so nothing of a former use survives in it.
void Face(engine::Transform& t, bool moveLeft) { t.localScale = {moveLeft ? -1.0f : 1.0f, 1, 1}; }

// A missing template or pool only costs the look: the arrow that calls this still goes on to its
// own return.
void SpawnImpact(const engine::Template* effect, engine::Vector3 at) {
  if (effect == nullptr || EffectPool::pool == nullptr) return;
  auto* e = EffectPool::pool->SpawnAs<ControlEffect>(*effect);
  if (e == nullptr) return;
  e->OnSpawn();
  e->transform().SetPosition(at);
}

}  // namespace

using skillobject::ClipSeconds;
using skillobject::ReturnToSkillPool;

// --- The basic shot ----------------------------------------------------------------------------

void ControlPellisNormalArrow::OnSpawn(PellisAnim& owner, engine::Vector3 start, bool moveLeft, int layer) {
  OnSpawn();
  pellis = &owner;
  lane = owner.lane;
  if (weapon != nullptr) {
    // The weapon carries its own lane and player, so they are renewed with each shot; the arrow
    // may have served another archer before.
    weapon->lane = owner.lane;
    weapon->player = &owner;
    weapon->gameObject()->layer = layer;
  }
  gameObject()->layer = layer;
  isMoveLeft = moveLeft;
  // Update measures the flown distance from here, so it must be set anew for each shot.
  firstPos = start;
  transform().SetPosition(firstPos);
  transform().localRotation = 0;
  Face(transform(), moveLeft);
}

// Her range is read anew each frame, so a change of it also applies to arrows already in flight.
void ControlPellisNormalArrow::Update() {
  if (pellis != nullptr) skillobject::FlyStraight(*this, firstPos, pellis->range, speed, isMoveLeft);
}

void ControlPellisNormalArrow::OnDespawn() {
  PoolPrefab::OnDespawn();
  ReturnToSkillPool(*this);
}

// --- The rain ----------------------------------------------------------------------------------

void ControlPellisSkill2Arrow::OnSpawn(PellisAnim& owner) {
  // Sets side, lane and damage, but no place, angle or scale. The caller has to set those, or the
  // arrow flies on from where its last use left it.
  OnSpawn();
  pellis = &owner;
  const int layer = owner.SideLayer();
  gameObject()->layer = layer;
  // The lane she left the ground from, not the raised one her height gives while she leaps.
  lane = owner.GroundLane();
  if (weapon != nullptr) {
    weapon->gameObject()->layer = layer;
    // The skill index counts from 0, so 1 is skill 2. The amount is fixed at the spawn.
    weapon->damage = owner.CountDamageSkill(1);
    weapon->lane = lane;
  }
}

// Lane 2 with the field's lower edge at -3 gives 2 * 0.3 - 3 = -2.4.
float ControlPellisSkill2Arrow::GroundHeight() const {
  return static_cast<float>(lane) * kLaneGround + FieldBottom();
}

void ControlPellisSkill2Arrow::Update() {
  if (pellis == nullptr) return;
  // Tested before the move, so an arrow that crosses the ground is still shown there and ends at
  // the next Update. The return keeps an ended arrow from moving on.
  if (transform().position().y < GroundHeight()) {
    OnDespawn();
    return;
  }
  MoveAlongAxis(transform(), speed * engine::Time::deltaTime);
}

void ControlPellisSkill2Arrow::OnDespawn() {
  PoolPrefab::OnDespawn();
  // An inactive arrow has already ended: a second call must not leave a second impact or return it
  // twice.
  if (!gameObject()->activeSelf()) return;
  SpawnImpact(effect, transform().position());
  ReturnToSkillPool(*this);
}

// --- The hawk ----------------------------------------------------------------------------------

void PellisSkill3::OnSpawn(PellisAnim& owner, engine::Vector3 start, bool moveLeft) {
  OnSpawn();
  isMoveLeft = moveLeft;
  Face(transform(), moveLeft);
  // The mirrored scale turns the slope around as well, so the angle changes sign to keep the nose
  // up on both sides. This only tilts the picture; the flight path in Update is steeper.
  transform().localRotation = moveLeft ? -kTilt : kTilt;
  pellis = &owner;
  transform().SetPosition(start);
  // Update has no end condition of its own, so this timer is what makes the hawk burst.
  StartRoutine(Despawn());
  Idle();
}

void PellisSkill3::Idle() {
  if (anim == nullptr) return;
  // The track is cleared first so that the clip doesn't follow on from whatever the pooled figure
  // played last.
  anim->state().ClearTrack(main);
  anim->state().SetAnimation(main, idle, true);
}

void PellisSkill3::Update() {
  EntityAnim::Update();
  // Up and forward at 45 degrees, a fixed distance per frame.
  const float d = speed * 0.70710678f;
  // The factor is one over the square root of two: a speed of 0.1 gives 0.0707 on each axis, which
  // is 0.1 along the diagonal.
  MoveBy(transform(), isMoveLeft ? -d : d, d);
}

engine::Routine PellisSkill3::Despawn() {
  co_await engine::WaitSeconds{timeLife};
  OnDespawn();
}

void PellisSkill3::OnDespawn() {
  EntityAnim::OnDespawn();
  if (!gameObject()->activeSelf()) return;
  // Done before the return, while the hawk is still in its place. The burst gets a copy of the
  // position, so it doesn't need the hawk afterwards.
  if (Explo != nullptr && SkillPool::pool != nullptr && pellis != nullptr) {
    if (auto* burst = SkillPool::pool->SpawnAs<PellisSkill3Explo>(*Explo)) {
      burst->OnSpawn(*pellis, this, transform().position());
    }
  }
  ReturnToSkillPool(*this);
}

// --- The burst ---------------------------------------------------------------------------------

void PellisSkill3Explo::OnSpawn(PellisAnim& owner, PellisSkill3* from, engine::Vector3 position) {
  OnSpawn();
  hawk = from;
  pellis = &owner;
  transform().SetPosition(position);
  transform().localRotation = 0;
  transform().localScale = {1, 1, 1};
  // Idle also starts the timer that ends the burst, so it is to be called once per spawn.
  Idle();
  if (skill32Audio != nullptr && SoundManager::ins != nullptr) SoundManager::ins->PlayEffect(skill32Audio, 1, 0, false);
}

void PellisSkill3Explo::Idle() {
  // Without a figure the wait is 0 seconds and the fan follows at once; with one, the arrows leave
  // when the clip is over.
  float seconds = 0;
  if (anim != nullptr) {
    anim->state().ClearTrack(main);
    seconds = ClipSeconds(anim->state().SetAnimation(main, idle, false));
  }
  StartRoutine(Despawn(seconds));
}

engine::Routine PellisSkill3Explo::Despawn(float seconds) {
  co_await engine::WaitSeconds{seconds};
  OnDespawn();
}

void PellisSkill3Explo::OnDespawn() {
  EntityAnim::OnDespawn();
  if (!gameObject()->activeSelf()) return;
  SpawnArrow();
  ReturnToSkillPool(*this);
}

void PellisSkill3Explo::SpawnArrow() {
  if (skill3Arrow == nullptr || SkillPool::pool == nullptr || pellis == nullptr) return;
  const engine::Vector3 at = transform().position();
  // The fan leaves at the same angles whichever way she faced.
  for (int k = 0; k < kFanArrows; ++k) {
    if (auto* arrow = SkillPool::pool->SpawnAs<PellisSkill3Arrow>(*skill3Arrow)) {
      // With a startRot of -90 and an addRot of 30, the seven arrows leave at -90, -60, -30, 0,
      // 30, 60 and 90 degrees. Only the z angle is used.
      arrow->OnSpawn(*pellis, at, {0, 0, startRot + static_cast<float>(k) * addRot});
    }
  }
}

// --- The fanned arrows -------------------------------------------------------------------------

void PellisSkill3Arrow::OnSpawn(PellisAnim& owner, engine::Vector3 position, engine::Vector3 angles) {
  OnSpawn();
  pellis = &owner;
  // Fixed now: the floor of the lane she stood in when the hawk burst.
  pos = static_cast<float>(owner.GroundLane()) * kLaneGround + FieldBottom();
  const int layer = owner.SideLayer();
  gameObject()->layer = layer;
  lane = owner.GroundLane();
  if (weapon != nullptr) {
    weapon->gameObject()->layer = layer;
    weapon->lane = lane;
    weapon->damage = owner.CountDamageSkill(2);
  }
  transform().SetPosition(position);
  // Unmirrored, so that MoveAlongAxis takes its direction from the angle alone.
  transform().localScale = {1, 1, 1};
  transform().localRotation = angles.z;
  // An arrow fanned upwards never comes down to the floor.
  StartRoutine(Despawn());
}

void PellisSkill3Arrow::Update() {
  if (pellis == nullptr) return;
  // The height was fixed at the spawn with this class's own kLaneGround: lane 2 and a lower edge
  // at -3 give 2 * 0.25 - 3 = -2.5, a little below the floor of the rain.
  if (pos > transform().position().y) {
    OnDespawn();
    return;
  }
  MoveAlongAxis(transform(), speed * engine::Time::deltaTime);
}

engine::Routine PellisSkill3Arrow::Despawn() {
  co_await engine::WaitSeconds{timeLife};
  OnDespawn();
}

void PellisSkill3Arrow::OnDespawn() {
  PoolPrefab::OnDespawn();
  if (!gameObject()->activeSelf()) return;
  SpawnImpact(effect, transform().position());
  ReturnToSkillPool(*this);
}

// --- The ultimate ------------------------------------------------------------------------------

PellisSkill4Arrow::PellisSkill4Arrow() { blastTargets_.reserve(ControlGame::kEnemyListReserve); }

void PellisSkill4Arrow::OnSpawn(PellisAnim& owner, engine::Vector3 start, bool moveLeft) {
  OnSpawn();
  pellis = &owner;
  lane = owner.GroundLane();
  // No damage is written to the weapon here: Blast counts and deals it.
  if (weapon != nullptr) {
    weapon->gameObject()->layer = owner.SideLayer();
    weapon->lane = lane;
  }
  transform().SetPosition(start);
  transform().localRotation = 0;
  isMoveLeft = moveLeft;
  Face(transform(), moveLeft);
  Idle();
}

void PellisSkill4Arrow::Idle() {
  if (anim == nullptr) return;
  anim->state().ClearTrack(main);
  anim->state().SetAnimation(main, idle, true);
}

void PellisSkill4Arrow::Update() {
  EntityAnim::Update();
  const float step = speed * engine::Time::deltaTime;
  MoveBy(transform(), isMoveLeft ? -step : step, 0);
  const float x = transform().position().x;
  // Leaving the field ends the arrow through OnDespawn too, so it also blasts there.
  if (x > kFieldEnd || x < -kFieldEnd) OnDespawn();
}

void PellisSkill4Arrow::OnTriggerEnter2D(engine::Collider2D& other) {
  if (pellis == nullptr) return;
  // Her tag decides the side: the user's archer looks for enemies, a computer one for the player.
  const std::string_view wanted = pellis->gameObject()->tag == Tags::player ? Tags::enemy : Tags::player;
  if (other.gameObject()->tag != wanted) return;
  // The hurtbox sits on a child of the hero; a dying hero keeps its death.
  PlayerAnim* hero = other.gameObject()->GetComponentInParent<PlayerAnim>();
  if (hero == nullptr || hero->isDie) return;
  // The touch only stuns and doesn't end the arrow here.
  hero->Stun(timeStun);
}

void PellisSkill4Arrow::OnDespawn() {
  EntityAnim::OnDespawn();
  if (!gameObject()->activeSelf()) return;
  // Must come before the return, as it reads the arrow's place and facing.
  Blast();
  ReturnToSkillPool(*this);
}

void PellisSkill4Arrow::Blast() {
  if (pellis == nullptr) return;
  const engine::Vector3 at = transform().position();
  // The centre lies ahead of the arrow: at x = 10 flying left it is 8.6.
  const float c = at.x + (isMoveLeft ? -kBlastAhead : kBlastAhead);
  const bool userArcher = pellis->gameObject()->tag == Tags::player;
  ControlGame* cg = ControlGame::ins;
  // Taken before any damage: a hero the blast kills leaves the list but not this one.
  std::vector<PlayerAnim*>& targets = blastTargets_;
  // Clearing keeps the reserved memory, so filling the list again needs no new one while it fits.
  targets.clear();
  if (cg != nullptr) {
    if (userArcher) {
      targets.assign(cg->activeEnemys.begin(), cg->activeEnemys.end());
    } else if (cg->player != nullptr) {
      targets.push_back(cg->player);
    }
  }
  const float ownerX = pellis->transform().position().x;
  const engine::Vector3 origin = pellis->transform().position();
  const int amount = pellis->CountDamageSkill(3);
  for (PlayerAnim* target : targets) {
    if (target == nullptr) continue;
    const float tx = target->transform().position().x;
    if (weapon != nullptr && !weapon->InLaneWindow(target->lane)) continue;
    // A hero exactly `range` away is not hit. With a centre of 8.6 and a range of 2, one at 7 is
    // hit and one at 6 is not.
    if (std::abs(c - tx) >= range) continue;
    // The user's archer marks only heroes within her own shooting range; those farther off are
    // still hurt and stunned, just without a marker.
    if (!userArcher || std::abs(tx - ownerX) <= pellis->range) Mark(*target);
    // The origin passed on is her position, not the centre of the blast.
    target->ReceiveDamage(amount, Effect::Stun, timeStun, 0, origin, false, false, nullptr);
  }
  if (explo != nullptr && SkillPool::pool != nullptr) {
    if (auto* look = SkillPool::pool->SpawnAs<PellisSkill4Explo>(*explo)) look->OnSpawn(*pellis, {c, at.y, at.z});
  }
}

void PellisSkill4Arrow::Mark(PlayerAnim& target) const {
  if (effect == nullptr || EffectPool::pool == nullptr) return;
  // Spawned under the target's transform so that it moves with him; its local place and scale are
  // reset below to sit on him unscaled.
  auto* marker = EffectPool::pool->SpawnAs<PellisSkill4Effect>(*effect, &target.transform());
  if (marker == nullptr) return;
  marker->OnSpawn();
  if (auto* sprite = marker->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(false)) {
    // Lane 0 gives 7 and lane 2 gives 5, so markers in lower lanes get the higher order.
    sprite->sortingOrder = 7 - target.lane;
  }
  marker->transform().localPosition = {0, 0, 0};
  marker->transform().localScale = {1, 1, 1};
}

// --- The marker and the blast's look -----------------------------------------------------------

void PellisSkill4Effect::OnSpawn() {
  PoolPrefab::OnSpawn();
  StartRoutine(Despawn());
}

engine::Routine PellisSkill4Effect::Despawn() {
  // The marker's own time, separate from the arrow's timeStun: the two must agree in the data if
  // it is to last as long as the stun.
  co_await engine::WaitSeconds{time};
  OnDespawn();
}

void PellisSkill4Effect::OnDespawn() {
  PoolPrefab::OnDespawn();
  // Mark took it from the effect pool, so it goes back there and not to the skill pool.
  if (EffectPool::pool != nullptr && gameObject()->activeSelf()) EffectPool::pool->Despawn(this);
}

void PellisSkill4Explo::OnSpawn(PellisAnim& /*owner*/, engine::Vector3 position) {
  OnSpawn();
  transform().SetPosition(position);
  transform().localScale = {1, 1, 1};
  Idle();
}

void PellisSkill4Explo::Idle() {
  float seconds = 0;
  if (anim != nullptr) {
    anim->state().ClearTrack(main);
    seconds = ClipSeconds(anim->state().SetAnimation(main, idle, false));
  }
  // Without a figure the look ends after a wait of 0 seconds.
  StartRoutine(Despawn(seconds));
}

engine::Routine PellisSkill4Explo::Despawn(float seconds) {
  co_await engine::WaitSeconds{seconds};
  OnDespawn();
}

void PellisSkill4Explo::OnDespawn() {
  EntityAnim::OnDespawn();
  ReturnToSkillPool(*this);
}

}  // namespace game
