/*
 * Lowers a knife at a steady speed by moving its transform until it passes the bottom edge of its
 * lane. Near that line Update swaps the falling clip for the ground clip; below it the motion
 * stops and one countdown starts, after which the knife goes back to the pool.
 */
#include "game/heroes/brisova/BrisovaKnifeSkill2.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/heroes/brisova/BrisovaAnim.hpp"
#include "game/heroes/common/SkillObject.hpp"

namespace game {

void BrisovaKnifeSkill2::OnSpawn(BrisovaAnim& owner, engine::Vector3 position) {
  EntityAnim::OnSpawn();
  grounded_ = false;
  resting_ = false;
  lane = owner.lane;
  Idle();
  brisova = &owner;
  gameObject()->layer = owner.IsUserHero() ? Weapon::kPlayerWeaponLayer : Weapon::kEnemyWeaponLayer;
  if (weapon != nullptr) {
    weapon->lane = lane;
    weapon->damage = owner.CountDamageSkill(1);
  }
  transform().SetPosition(position);
}

void BrisovaKnifeSkill2::Idle() {
  EntityAnim::Idle();
  skillobject::Play(anim, EntityAnim::main, skill2, true);
}

void BrisovaKnifeSkill2::OnGround() {
  // Started once: set anew every frame it would never get past its first frame.
  if (grounded_) return;
  grounded_ = true;
  skillobject::Play(anim, EntityAnim::main, skill2_2, true);
}

void BrisovaKnifeSkill2::Update() {
  EntityAnim::Update();
  // Lane 0 rests on the field's bottom edge, and each higher lane lies one kLaneHeight further up.
  const float ground = (ControlGame::ins != nullptr ? ControlGame::ins->leftDown.y : 0.0f) +
                       kLaneHeight * static_cast<float>(lane);
  const float y = transform().position().y;
  // With the line at 0, the ground clip starts below 0.25 while the knife still drops; it stops
  // only below 0.
  if (y < ground + kGroundShowHeight) OnGround();
  if (y < ground) {
    // Update comes here every frame while the knife lies; without the flag each would start
    // another countdown.
    if (!resting_) {
      resting_ = true;
      StartRoutine(Despawn());
    }
    return;
  }
  skillobject::MoveBy(transform(), 0, -speed * engine::Time::deltaTime);
}

engine::Routine BrisovaKnifeSkill2::Despawn() {
  co_await engine::WaitSeconds{timeDespawn};
  OnDespawn();
}

void BrisovaKnifeSkill2::OnDespawn() {
  EntityAnim::OnDespawn();
  skillobject::ReturnToSkillPool(*this);
}

}  // namespace game
