// The behaviour selector of a computer hero: which of its levels drives it this life.
#pragma once

#include <vector>

#include "engine/core/Component.hpp"

namespace game {

class EnemyAI;

class ControlAI final : public engine::Component {
 public:
  // The hero's behaviour-level components, index typeAI (designer).
  std::vector<EnemyAI*> AI;

  // Enables and starts the level at `index` and disables every other; an index outside the list
  // leaves the hero undriven.
  void ChangeAI(int index);
};

}  // namespace game
