// The projectile weapon: it hits the one target it touches, at the moment of contact, with its own
// damage; a bullet is used up by its first hit.
#pragma once

#include "game/combat/weapon/Weapon.hpp"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class RangeWeapon : public Weapon {
 public:
  // What each contact deals; the shooter sets it when it spawns the projectile.
  int damage = 0;
  // The target of the latest contact: the parent of the hurtbox collider it touched.
  engine::Transform* enemy = nullptr;
  // The projectile ends at its first hit (designer).
  bool isBullet = false;

  // Hits the damage receiver on `enemy` itself.
  void DealDamage(int damage) override;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
