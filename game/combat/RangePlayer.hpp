// Base of the four ranged heroes: how far their shots reach, which their computer levels also
// use as the distance to attack from.
#pragma once

#include "game/combat/PlayerAnim.hpp"

namespace game {

class RangePlayer : public PlayerAnim {
 public:
  float range = 0;  // designer
};

}  // namespace game
