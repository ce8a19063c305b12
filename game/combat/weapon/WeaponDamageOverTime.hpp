// A weapon with a duration and a tick length of its own; it deals nothing beyond the base.
#pragma once

#include "game/combat/weapon/Weapon.hpp"

namespace game {

class WeaponDamageOverTime final : public Weapon {
 public:
  float time = 0;           // designer
  float timePerDamage = 0;  // designer
};

}  // namespace game
