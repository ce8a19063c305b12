/*
 * Holds the targeting rules shared by the weapons: the layer table keeps pointless contacts from
 * arising, Accepts filters a contact by tag and lane, and HitReceiver passes the weapon's settings
 * on to the target. Derived weapons choose when to call these. The lane compared is that of the
 * pooled object at or above the collider.
 */
#include "game/combat/weapon/Weapon.hpp"

#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "game/combat/IEntity.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace game {

void Weapon::SetUpLayers() {
  using engine::Physics2D;
  // The weapon and hurtbox pairs left untouched are 8 with 11 and 9 with 10, each side's weapons
  // against the other side's hurtboxes.
  Physics2D::IgnoreLayerCollision(kPlayerWeaponLayer, kPlayerWeaponLayer);
  Physics2D::IgnoreLayerCollision(kEnemyWeaponLayer, kEnemyWeaponLayer);
  Physics2D::IgnoreLayerCollision(kPlayerWeaponLayer, kEnemyWeaponLayer);
  Physics2D::IgnoreLayerCollision(kPlayerWeaponLayer, kPlayerLayer);
  Physics2D::IgnoreLayerCollision(kEnemyWeaponLayer, kEnemyLayer);
  for (const auto& [ownSide, hurtbox] : {std::pair{kPlayerOwnSideLayer, kPlayerLayer}, {kEnemyOwnSideLayer, kEnemyLayer}}) {
    for (int layer = 0; layer < engine::PhysicsSystem::kLayerCount; ++layer) {
      // The third argument is false for the own side's hurtbox layer alone, so that one pair stays
      // enabled.
      Physics2D::IgnoreLayerCollision(ownSide, layer, layer != hurtbox);
    }
  }
}

bool Weapon::InLaneWindow(int targetLane) const {
  // Integer division: width 3 gives 1, so lane 4 reaches 3 to 5; width 1 gives 0, lane 4 only.
  const int half = numberLane / 2;
  return lane - half <= targetLane && targetLane <= lane + half;
}

engine::Vector3 Weapon::Origin() const {
  return owner != nullptr ? owner->transform().position() : transform().position();
}

IEntity* Weapon::ReceiverOf(const engine::GameObject& object, bool includeInactive) {
  return object.GetComponentInParent<IEntity>(includeInactive);
}

PoolPrefab* Weapon::LaneHolderOf(const engine::GameObject& object) { return object.GetComponentInParent<PoolPrefab>(); }

std::string_view Weapon::WantedTag(std::string_view otherwise) const {
  return gameObject()->layer == kPlayerWeaponLayer ? Tags::enemy : otherwise;
}

bool Weapon::Accepts(const engine::Collider2D& other, std::string_view otherwise) const {
  const std::string_view wanted = WantedTag(otherwise);
  const engine::GameObject& target = *other.gameObject();
  // An empty wanted tag is refused first, or it would match an untagged object.
  if (wanted.empty() || target.tag != wanted) return false;
  const PoolPrefab* holder = LaneHolderOf(target);
  return holder != nullptr && InLaneWindow(holder->lane);
}

void Weapon::HitReceiver(IEntity& target, int damage) const {
  target.ReceiveDamage(damage, efx, timeEfx, rateSlow, Origin(), isBloodScent, isCinderplate, player);
}

}  // namespace game
