/*
 * Shows the hero's delayed double, a pooled object that is moved by the path records TovrikAnim
 * replays into it. The hero's sd and the shadow's tovrik point at each other, and both must be
 * cleared before the pool can hand the shadow on.
 */
#include "game/heroes/tovrik/TovrikShadow.hpp"

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Renderer.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/tovrik/TovrikAnim.hpp"

namespace game {

// lastPos is not set here; TakePlace() sets it on the hero's first frame, before a record is
// replayed.
void TovrikShadow::OnSpawn(TovrikAnim& hero, engine::Vector3 pos) {
  OnSpawn();
  tovrik = &hero;
  transform().SetPosition(pos);
  DrawInLaneOf(pos.y);
}

void TovrikShadow::TakePlace(engine::Vector3 pos, bool faceLeft) {
  transform().SetPosition(pos);
  transform().localScale = {faceLeft ? 1.0f : -1.0f, 1, 1};
  lastPos = pos;
  DrawInLaneOf(pos.y);
}

void TovrikShadow::DrawInLaneOf(float y) {
  lane = LaneOf(y);
  if (renderer_ == nullptr) renderer_ = GetComponent<engine::Renderer>();
  // Lane 0 gives kSortingBase - 1, lane 2 gives kSortingBase - 3.
  if (renderer_ != nullptr) renderer_->sortingOrder = EnemyAI::kSortingBase - lane - 1;
}

void TovrikShadow::OnSpawn() {
  EntityAnim::OnSpawn();
  Idle();
}

void TovrikShadow::OnDespawn() {
  EntityAnim::OnDespawn();
  // Its hero lets go of it, so no later record of his moves a shadow the pool gave away.
  if (tovrik != nullptr && tovrik->sd == this) tovrik->sd = nullptr;
  // DropShadow() compares this pointer with its hero, so a shadow that ended itself is not ended
  // twice.
  tovrik = nullptr;
  skillobject::ReturnToSkillPool(*this);
}

void TovrikShadow::Idle() {
  isIdle = true;
  skillobject::Play(anim, EntityAnim::main, idle, true);
  if (anim != nullptr) anim->timeScale = timeScale;
}

void TovrikShadow::Move() {
  isIdle = false;
  if (anim != nullptr) anim->timeScale = timeScale;
  skillobject::Play(anim, EntityAnim::main, move, true);
}

void TovrikShadow::Move(engine::Vector3 pos, bool faceLeft) {
  transform().SetPosition(pos);
  const engine::Vector3 d = pos - lastPos;
  // Squared lengths are compared, which needs no root. The clip changes only when standing turns
  // to walking or back, so a steady walk is not restarted by each record.
  const bool same = d.x * d.x + d.y * d.y + d.z * d.z < kSamePlace * kSamePlace;
  if (same) {
    if (!isIdle) Idle();
  } else if (isIdle) {
    Move();
  }
  transform().localScale = {faceLeft ? 1.0f : -1.0f, 1, 1};
  lastPos = pos;
  DrawInLaneOf(pos.y);
}

void TovrikShadow::Update() {
  // The base's facing from the scale is not wanted: the records face it.
  if (tovrik == nullptr || !tovrik->gameObject()->activeInHierarchy()) OnDespawn();
}

}  // namespace game
