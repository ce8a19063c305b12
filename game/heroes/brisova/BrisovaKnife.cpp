/*
 * Carries a thrown knife through two phases split by isImpacted: level flight from firstPos, then
 * a pushed-up fall that ends in the shared landing code. Update picks the phase each frame, and
 * the trigger callback switches it at the first accepted strike. The spawn with an owner sets
 * side, lane and damage but starts no clip; the thrower calls KnifeSkill1 for that afterwards.
 */
#include "game/heroes/brisova/BrisovaKnife.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/combat/weapon/RangeWeapon.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/data/Tags.hpp"
#include "game/heroes/brisova/BrisovaAnim.hpp"
#include "game/heroes/common/SkillObject.hpp"

namespace game {

void BrisovaKnife::OnSpawn() {
  EntityAnim::OnSpawn();
  KnifeSkill1();
}

void BrisovaKnife::OnSpawn(BrisovaAnim& owner, engine::Vector3 position, bool moveLeft) {
  EntityAnim::OnSpawn();
  // Clears the landed flag of an earlier flight, which would keep this one from landing.
  ResetFlight();
  brisova = &owner;
  const bool user = owner.IsUserHero();
  if (col != nullptr) col->layer = user ? Weapon::kPlayerWeaponLayer : Weapon::kEnemyWeaponLayer;
  transform().SetPosition(position);
  isImpacted = false;
  isMoveLeft = moveLeft;
  firstPos = position;
  lane = owner.lane;
  if (weapon != nullptr) {
    weapon->lane = owner.lane;
    weapon->damage = owner.CountDamageSkill(0);
  }
  transform().localScale = {moveLeft ? 1.0f : -1.0f, 1, 1};
}

void BrisovaKnife::KnifeSkill1() {
  if (anim != nullptr) anim->skeleton().SetToSetupPose();
  skillobject::Play(anim, EntityAnim::main, knife1, true);
}

void BrisovaKnife::MoveHorizontal() {
  const float reach = brisova != nullptr ? brisova->rangeSkill1 : 0.0f;
  skillobject::FlyStraight(*this, firstPos, reach, speed, isMoveLeft);
}

void BrisovaKnife::MoveUp() {
  if (isImpacted || rigid == nullptr) return;
  rigid->gravityScale = 1;
  rigid->AddForce({isMoveLeft ? -force.x : force.x, force.y});
}

void BrisovaKnife::Update() {
  EntityAnim::Update();
  if (!isImpacted) {
    MoveHorizontal();
    return;
  }
  LandWhenDown();
}

void BrisovaKnife::OnTriggerEnter2D(engine::Collider2D& other) {
  if (brisova == nullptr || !gameObject()->activeSelf()) return;
  const std::string_view wanted = brisova->IsUserHero() ? Tags::enemy : Tags::player;
  if (other.gameObject()->tag != wanted) return;
  const PoolPrefab* struck = Weapon::LaneHolderOf(*other.gameObject());
  if (struck == nullptr) return;
  // Whole-number half: a numberLane of 3 gives 1, so a knife in lane 2 strikes lanes 1 to 3;
  // without a weapon only its own lane counts.
  const int n = weapon != nullptr ? weapon->numberLane / 2 : 0;
  if (lane < struck->lane - n || lane > struck->lane + n) return;
  // Later strikes only move the line it lands on.
  lane = struck->lane;
  // Must precede the flag: MoveUp does nothing once isImpacted is set, which also keeps later
  // strikes from pushing again.
  MoveUp();
  isImpacted = true;
}

}  // namespace game
