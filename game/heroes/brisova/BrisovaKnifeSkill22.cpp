/*
 * Tosses the big knife straight up with one push and leaves the rest to gravity and the shared
 * landing check, run every frame.
 */
#include "game/heroes/brisova/BrisovaKnifeSkill22.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/heroes/brisova/BrisovaAnim.hpp"
#include "game/heroes/common/SkillObject.hpp"

namespace game {

void BrisovaKnifeSkill22::OnSpawn() {
  EntityAnim::OnSpawn();
  KnifeSkill22();
}

void BrisovaKnifeSkill22::KnifeSkill22() {
  if (anim != nullptr) anim->skeleton().SetToSetupPose();
  skillobject::Play(anim, EntityAnim::main, knife1, true);
}

void BrisovaKnifeSkill22::OnSpawn(BrisovaAnim& owner, engine::Vector3 position) {
  OnSpawn();
  // Must come before the gravity set below: it puts gravityScale at 0, which would leave the knife
  // without a fall.
  ResetFlight();
  brisova = &owner;
  transform().SetPosition(position);
  lane = owner.lane;
  if (rigid != nullptr) {
    rigid->velocity = {};
    rigid->gravityScale = kGravityScale;
    rigid->AddForce({0, force.y});
  }
}

void BrisovaKnifeSkill22::Update() {
  EntityAnim::Update();
  LandWhenDown();
}

}  // namespace game
