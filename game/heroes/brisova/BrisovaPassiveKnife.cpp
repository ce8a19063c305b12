#include "game/heroes/brisova/BrisovaPassiveKnife.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/effects/ControlEffect.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/pool/EffectPool.hpp"
#include "game/heroes/brisova/BrisovaAnim.hpp"
#include "game/heroes/brisova/BrisovaKnifeEfx.hpp"
#include "game/heroes/common/SkillObject.hpp"

namespace game {

void BrisovaPassiveKnife::OnSpawn() {
  EntityAnim::OnSpawn();
  Idle();
  StartRoutine(DespawnByTime());
}

void BrisovaPassiveKnife::Idle() {
  EntityAnim::Idle();
  skillobject::Play(anim, EntityAnim::main, onGround, true);
}

void BrisovaPassiveKnife::OnSpawn(BrisovaAnim& owner, engine::Vector3 position, int groundLane) {
  OnSpawn();
  const bool user = owner.IsUserHero();
  gameObject()->tag.assign(user ? Tags::player_knife : Tags::enemy_knife);
  // Only a knife thrower of the owner's side takes it up.
  gameObject()->layer = Weapon::OwnSideLayer(user);
  brisova = &owner;
  ownerLife_ = owner.life;
  lane = groundLane;
  transform().SetPosition(position);
  if (efx != nullptr) efx->OnSpawn();
  owner.knifes.push_back(&transform());
  if (effect != nullptr && EffectPool::pool != nullptr) {
    if (auto* burst = EffectPool::pool->SpawnAs<ControlEffect>(*effect)) {
      burst->OnSpawn();
      burst->transform().SetPosition(position);
    }
  }
}

engine::Routine BrisovaPassiveKnife::DespawnByTime() {
  co_await engine::WaitSeconds{timeDespawn};
  OnDespawn();
}

BrisovaAnim* BrisovaPassiveKnife::LivingOwner() const {
  // A ground knife of an earlier life gives this one no spin.
  return brisova != nullptr && brisova->LivesIn(ownerLife_) ? brisova : nullptr;
}

void BrisovaPassiveKnife::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!gameObject()->activeSelf()) return;
  const std::string& tag = other.gameObject()->tag;
  const std::string& own = gameObject()->tag;
  const bool userSide = tag == Tags::player && own == Tags::player_knife;
  const bool computerSide = tag == Tags::enemy && own == Tags::enemy_knife;
  if (!userSide && !computerSide) return;
  // Only a knife thrower takes a knife up.
  const auto* taker = other.gameObject()->GetComponentInParent<BrisovaAnim>();
  if (taker == nullptr || std::abs(taker->lane - lane) > kPickUpLanes) return;
  // A dead owner, or one in a later life, cannot spin: the knife only goes.
  if (BrisovaAnim* owner = LivingOwner()) {
    owner->Passive();
    if (userSide) owner->cooldownSkill3 += BrisovaAnim::kCooldownGain;
  }
  OnDespawn();
}

void BrisovaPassiveKnife::OnDespawn() {
  // Gone already: a later call changes nothing (the object may lie elsewhere in a new life).
  if (!gameObject()->activeSelf()) return;
  EntityAnim::OnDespawn();
  if (brisova != nullptr) {
    auto& list = brisova->knifes;
    const auto at = std::find(list.begin(), list.end(), &transform());
    if (at != list.end()) list.erase(at);
  }
  skillobject::ReturnToSkillPool(*this);
}

}  // namespace game
