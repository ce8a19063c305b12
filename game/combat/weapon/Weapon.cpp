#include "game/combat/weapon/Weapon.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "game/combat/IEntity.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace game {

void Weapon::SeparateWeaponLayers() {
  engine::Physics2D::IgnoreLayerCollision(kPlayerWeaponLayer, kPlayerWeaponLayer);
  engine::Physics2D::IgnoreLayerCollision(kEnemyWeaponLayer, kEnemyWeaponLayer);
  engine::Physics2D::IgnoreLayerCollision(kPlayerWeaponLayer, kEnemyWeaponLayer);
}

bool Weapon::InLaneWindow(int targetLane) const {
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
  if (wanted.empty() || target.tag != wanted) return false;
  const PoolPrefab* holder = LaneHolderOf(target);
  return holder != nullptr && InLaneWindow(holder->lane);
}

void Weapon::HitReceiver(IEntity& target, int damage) const {
  target.ReceiveDamage(damage, efx, timeEfx, rateSlow, Origin(), isBloodScent, isCinderplate, player);
}

}  // namespace game
