// The shuriken's weapon: it hits the one hero it touches, then charges the mark that hero
// carries with the same amount.
#pragma once

#include "game/combat/weapon/RangeWeapon.hpp"

namespace game {

class DrommSkill1Weapon final : public RangeWeapon {
 public:
  void DealDamage(int damage) override;
};

}  // namespace game
