/*
 * A throw sets owner, layer, lane, damage, facing and start point, and from then on Update alone
 * moves the shuriken. Each frame it measures the distance from firstPos, then either returns to
 * the pool or takes one step along Direction(). The damage is fixed at the throw.
 */
#include "game/heroes/dromm/DrommSkill1.hpp"

#include <cmath>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/dromm/DrommAnim.hpp"

namespace game {

void DrommSkill1::OnSpawn() {
  EntityAnim::OnSpawn();
  Idle();
}

void DrommSkill1::OnSpawn(DrommAnim& hero, engine::Vector3 position, bool moveLeft, bool skill4) {
  OnSpawn();
  dromm = &hero;
  isSkill4 = skill4;
  if (weapon != nullptr) {
    weapon->gameObject()->layer = hero.SideLayer();
    weapon->lane = hero.lane;
    // A flanker's shuriken strikes with skill 1's damage too.
    weapon->damage = hero.CountDamageSkill(0);
    // The shuriken comes from a pool, so a target left from an earlier flight is dropped here.
    weapon->enemy = nullptr;
  }
  lane = hero.lane;
  transform().SetPosition(position);
  isMoveLeft = moveLeft;
  firstPos = position;
  transform().localScale = {isMoveLeft ? 1.0f : -1.0f, 1, 1};
}

void DrommSkill1::OnDespawn() {
  EntityAnim::OnDespawn();
  skillobject::ReturnToSkillPool(*this);
}

void DrommSkill1::Idle() {
  EntityAnim::Idle();
  if (engine::TrackEntry* entry = skillobject::Play(anim, main, idle, true)) entry->timeScale = kSpinSpeed;
}

engine::Vector3 DrommSkill1::Direction() const {
  if (!isSkill4) return {isMoveLeft ? -1.0f : 1.0f, 0, 0};
  // 1/√2 is about 0.707 on each axis, which keeps the length at 1: the diagonal flies as fast as
  // the straight throw.
  const float d = 1.0f / std::sqrt(2.0f);
  return {isMoveLeft ? -d : d, -d, 0};
}

void DrommSkill1::Update() {
  EntityAnim::Update();
  if (!gameObject()->activeSelf()) return;
  const engine::Vector3 p = transform().position();
  const engine::Vector3 d = p - firstPos;
  // Tested before the step, so the flight may pass `range` by up to one step: at speed 10 and a
  // 0.02 s frame, 0.2 units.
  if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > range) {
    OnDespawn();
    return;
  }
  const engine::Vector3 dir = Direction();
  const float step = speed * engine::Time::deltaTime;
  transform().SetPosition({p.x + dir.x * step, p.y + dir.y * step, p.z});
}

}  // namespace game
