// The weapon of the Cinderplate aura. Unlike an area weapon that remembers what walked into it,
// each of its hits takes what its trigger touches at that moment, on the side it takes and inside
// its lane window as the lanes stand then: a hero that walked out of the aura or into another
// lane is spared, one that was already inside when the aura came is hit at once.
#pragma once

#include <vector>

#include "game/combat/weapon/Weapon.hpp"

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

class AuraWeapon final : public Weapon {
 public:
  // The aura's trigger, on the weapon's own object (designer).
  engine::Collider2D* area = nullptr;

  void DealDamage(int damage) override;

 private:
  // What the trigger touches, taken afresh for each hit; kept to spare the heap.
  std::vector<engine::Collider2D*> touching_;
};

}  // namespace game
