/*
 * Ties the aura's life to one coroutine: spawning finds the wearer and starts the burns, and the
 * last burn's wait leads to the despawn. The wearer is looked up on the direct parent only, so the
 * aura must be parented before OnSpawn. Without a wearer the routine ends at its first check.
 */
#include "game/combat/items/Cinderplate.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/items/AuraWeapon.hpp"
#include "game/core/pool/SpawnPool.hpp"

namespace game {

void Cinderplate::OnSpawn() {
  PoolPrefab::OnSpawn();
  // The user's side: the weapon takes what is tagged "Enemy".
  if (weapon != nullptr) weapon->gameObject()->layer = Weapon::kPlayerWeaponLayer;
  engine::Transform* holder = transform().parent();
  parent = holder != nullptr ? holder->gameObject()->GetComponent<PlayerAnim>() : nullptr;
  transform().localPosition = {0, 0, 0};
  FollowLane();
  StartRoutine(Burn());
}

void Cinderplate::Update() {
  FollowLane();
}

void Cinderplate::FollowLane() {
  if (parent == nullptr) return;
  lane = parent->lane;
  if (weapon != nullptr) weapon->lane = parent->lane;
}

engine::Routine Cinderplate::Burn() {
  // The wait follows each burn, so hits fall at about 0, 1, 2, 3 and 4 seconds and the aura leaves
  // at 5.
  for (int i = 0; i < kBurns; ++i) {
    // The aura goes out with its wearer.
    if (parent == nullptr || parent->isDie || weapon == nullptr) break;
    FollowLane();
    // A wearer with 1500 maximum HP passes 30.
    weapon->DealDamage(engine::Round(static_cast<float>(parent->maxHP) * kBurnRate));
    co_await engine::WaitSeconds{kBurnSeconds};
  }
  OnDespawn();
}

void Cinderplate::OnDespawn() {
  PoolPrefab::OnDespawn();
  if (!gameObject()->activeInHierarchy()) return;
  if (SpawnPool* pool = owningPool()) {
    pool->Despawn(this);
  } else {
    gameObject()->SetActive(false);
  }
}

}  // namespace game
