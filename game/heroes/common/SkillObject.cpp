/*
 * Stateless helpers that carry a pooled shot through its flight. Launch puts it at its start,
 * FlyStraight steps it once a frame, and its own OnDespawn ends it through ReturnToSkillPool. Play
 * returns the track entry that ClipSeconds reads, and since ClipSeconds takes null the two can be
 * chained.
 */
#include "game/heroes/common/SkillObject.hpp"

#include <cmath>

#include "engine/animation/AnimationState.hpp"
#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/pool/SkillPool.hpp"

namespace game::skillobject {

void MoveBy(engine::Transform& t, float dx, float dy) {
  engine::Vector3 p = t.position();
  p.x += dx;
  p.y += dy;
  t.SetPosition(p);
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

void Launch(PoolPrefab& shot, Weapon* weapon, int layer, int lane, engine::Vector3 start) {
  shot.gameObject()->layer = layer;
  shot.lane = lane;
  if (weapon != nullptr) {
    weapon->gameObject()->layer = layer;
    weapon->lane = lane;
  }
  shot.transform().SetPosition(start);
  shot.transform().localRotation = 0;
}

bool FlyStraight(PoolPrefab& shot, engine::Vector3 firstPos, float range, float speed, bool moveLeft) {
  // The distance is tested before the move and must exceed the range, so a shot can pass it by a
  // step. With range 5, speed 10 and frames of 0.25 s it steps 2.5: at 5 it still flies on to 7.5,
  // and the next call ends it.
  if (Distance(firstPos, shot.transform().position()) > range) {
    shot.OnDespawn();
    return false;
  }
  const float step = speed * engine::Time::deltaTime;
  MoveBy(shot.transform(), moveLeft ? -step : step, 0);
  return true;
}

void ReturnToSkillPool(PoolPrefab& object) {
  if (SkillPool::pool != nullptr && object.gameObject()->activeSelf()) SkillPool::pool->Despawn(&object);
}

engine::TrackEntry* Play(engine::SkeletonAnimation* anim, int track, const std::string& clip, bool loop) {
  if (anim == nullptr) return nullptr;
  anim->state().ClearTrack(track);
  return anim->state().SetAnimation(track, clip, loop);
}

float ClipSeconds(const engine::TrackEntry* entry) { return entry != nullptr ? entry->duration() : 0.0f; }

}  // namespace game::skillobject
