#include "game/combat/items/AuraWeapon.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/IEntity.hpp"

namespace game {

void AuraWeapon::DealDamage(int damage) {
  if (area == nullptr) return;
  // The copy is this hit's own: a hit that ends a hero changes nothing in it, and a hero that has
  // left the field since is skipped.
  area->OverlapCollider(touching_);
  for (engine::Collider2D* other : touching_) {
    if (!other->gameObject()->activeInHierarchy() || !Accepts(*other, {})) continue;
    if (IEntity* target = ReceiverOf(*other->gameObject())) HitReceiver(*target, damage);
  }
}

}  // namespace game
