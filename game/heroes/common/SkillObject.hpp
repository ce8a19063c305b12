// Small steps the heroes' pooled projectiles and skill objects share: moving, measuring the
// flight, playing a clip on their own figure and going back to the skill pool.
#pragma once

#include <string>

#include "engine/core/Math.hpp"

namespace engine {
class SkeletonAnimation;
class TrackEntry;
class Transform;
}  // namespace engine

namespace game {

class PoolPrefab;
class Weapon;

namespace skillobject {

// Moves the object's world position by (dx, dy).
void MoveBy(engine::Transform& t, float dx, float dy);
// The straight distance between two points in the field's plane.
[[nodiscard]] float Distance(engine::Vector3 a, engine::Vector3 b);
// One frame of a shot that flies straight along x: it ends (its own OnDespawn) once it is
// farther than `range` from where it left, else it moves on by `speed` x the frame time.
// False when it ended.
bool FlyStraight(PoolPrefab& shot, engine::Vector3 firstPos, float range, float speed, bool moveLeft);
// Sets a shot out from `start`, unturned, on its owner's side `layer` and `lane`, its weapon (if
// any) with it. Which way the shot's art faces is the shot's own.
void Launch(PoolPrefab& shot, Weapon* weapon, int layer, int lane, engine::Vector3 start);
// Back into the skill pool, once: an object already returned stays where it is.
void ReturnToSkillPool(PoolPrefab& object);
// Clears the track and plays the clip on it; null without a figure or the clip.
engine::TrackEntry* Play(engine::SkeletonAnimation* anim, int track, const std::string& clip, bool loop);
// How long a played clip lasts; 0 when nothing plays.
[[nodiscard]] float ClipSeconds(const engine::TrackEntry* entry);

}  // namespace skillobject

}  // namespace game
