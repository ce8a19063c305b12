/*
 * Deals a projectile's hit inside the contact callback, passing the target to DealDamage through
 * the enemy field.
 */
#include "game/combat/weapon/RangeWeapon.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "game/combat/IEntity.hpp"
#include "game/core/data/Tags.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace game {

void RangeWeapon::OnTriggerEnter2D(engine::Collider2D& other) {
  // Off the user's weapon layer a projectile hits the user's side.
  if (!Accepts(other, Tags::player)) return;
  if (ReceiverOf(*other.gameObject()) == nullptr) return;
  // Must be set before DealDamage, which reads it.
  enemy = other.transform().parent();
  DealDamage(damage);
  // Comes after the hit, because the hit takes its origin from the owner's position.
  if (isBullet && owner != nullptr) owner->OnDespawn();
}

void RangeWeapon::DealDamage(int damageValue) {
  if (enemy == nullptr) return;
  if (IEntity* target = enemy->gameObject()->GetComponent<IEntity>()) HitReceiver(*target, damageValue);
}

}  // namespace game
