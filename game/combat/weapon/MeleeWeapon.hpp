// The area weapon: it remembers every hurtbox inside its trigger that passed the side filter and
// the lane window when it entered, and hits all of them when its owner deals.
#pragma once

#include <cstddef>
#include <vector>

#include "game/combat/weapon/Weapon.hpp"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class MeleeWeapon : public Weapon {
 public:
  // Room for every hurtbox of a crowded fight from the start, so an entry never grows the lists.
  static constexpr std::size_t kTargetsReserved = 32;
  MeleeWeapon() {
    enemys.reserve(kTargetsReserved);
    walk_.reserve(kTargetsReserved);
  }

  // The hurtbox colliders inside the trigger, one entry per collider (two colliders of one target
  // are two entries, so that target is hit twice).
  std::vector<engine::Transform*> enemys;

  // Hits every remembered target whose hurtbox is shown, in entry order. A target that walked out
  // of the lane window after entering is still hit.
  void DealDamage(int damage) override;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  // A weapon taken off the battlefield hears no exits while it is away: it starts over empty.
  void OnDisable() override;

 private:
  // The copy DealDamage walks, so that hits which change the list (a death, a despawn) do not
  // disturb the walk; kept to spare the heap.
  std::vector<engine::Transform*> walk_;
  bool walking_ = false;
};

}  // namespace game
