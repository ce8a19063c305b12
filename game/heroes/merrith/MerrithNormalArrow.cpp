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
  const int layer = owner.SideLayer();
  gameObject()->layer = layer;
  lane = owner.lane;
  if (weapon != nullptr) {
    weapon->gameObject()->layer = layer;
    weapon->lane = owner.lane;
    weapon->player = &owner;
  }
  transform().SetPosition(pos);
  firstPos = pos;
  isMoveLeft = moveLeft;
  transform().localRotation = 0;
  // The bolt's figure points right.
  transform().localScale = {moveLeft ? -1.0f : 1.0f, 1, 1};
}

void MerrithNormalArrow::Update() {
  EntityAnim::Update();
  if (merrith == nullptr) return;
  skillobject::FlyStraight(*this, firstPos, merrith->range, speed, isMoveLeft);
}

void MerrithNormalArrow::OnDespawn() {
  EntityAnim::OnDespawn();
  skillobject::ReturnToSkillPool(*this);
}

}  // namespace game
