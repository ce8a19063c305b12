// Base of a computer hero's behaviour levels: one component per level on the hero's object,
// enabled one at a time by the hero's ControlAI at every spawn.
#pragma once

#include "engine/core/Component.hpp"

namespace game {

class EnemyAI : public engine::Component {
 public:
  // The start of a life at this level.
  virtual void OnSpawn() {}
};

}  // namespace game
