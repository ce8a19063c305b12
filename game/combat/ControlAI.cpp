#include "game/combat/ControlAI.hpp"

#include "game/combat/EnemyAI.hpp"

namespace game {

void ControlAI::ChangeAI(int index) {
  // The chosen level starts before the levels after it are disabled.
  const bool inList = index >= 0 && index < static_cast<int>(AI.size());
  const EnemyAI* chosen = inList ? AI[static_cast<std::size_t>(index)] : nullptr;
  for (int i = 0; i < static_cast<int>(AI.size()); ++i) {
    EnemyAI* level = AI[static_cast<std::size_t>(i)];
    if (level == nullptr) continue;
    if (i == index) {
      level->SetEnabled(true);
      level->OnSpawn();
    } else if (level != chosen) {
      // A hero with fewer levels drives the top ones with its highest: that one stays on.
      level->SetEnabled(false);
    }
  }
}

}  // namespace game
