/*
 * Launches a pooled bolt from its owner's data and carries it along. The owner's start runs the
 * plain spawn, which begins the looping clip, then stores the owner and start point that Update
 * hands to FlyStraight each frame.
 */
#include "game/heroes/merrith/MerrithNormalArrow.hpp"

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/heroes/common/SkillObject.hpp"
#include "game/heroes/merrith/MerrithAnim.hpp"

namespace game {

void MerrithNormalArrow::OnSpawn() {
  EntityAnim::OnSpawn();
  Idle();
}

void MerrithNormalArrow::Idle() {
  EntityAnim::Idle();
  if (engine::TrackEntry* entry = skillobject::Play(anim, EntityAnim::main, idle, true)) {
    entry->timeScale = kIdleTimeScale;
  }
}

void MerrithNormalArrow::OnSpawn(MerrithAnim& owner, engine::Vector3 pos, bool moveLeft) {
  OnSpawn();
  merrith = &owner;
  skillobject::Launch(*this, weapon, owner.SideLayer(), owner.lane, pos);
  if (weapon != nullptr) weapon->player = &owner;
  firstPos = pos;
  isMoveLeft = moveLeft;
  // The bolt's figure points right.
  transform().localScale = {moveLeft ? -1.0f : 1.0f, 1, 1};
}

void MerrithNormalArrow::Update() {
  EntityAnim::Update();
  // A bolt that no owner has started yet has no range to measure against, so it stays where it is.
  if (merrith == nullptr) return;
  skillobject::FlyStraight(*this, firstPos, merrith->range, speed, isMoveLeft);
}

void MerrithNormalArrow::OnDespawn() {
  EntityAnim::OnDespawn();
  skillobject::ReturnToSkillPool(*this);
}

}  // namespace game
