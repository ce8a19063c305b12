#include "game/combat/ControlAI.hpp"

#include "game/combat/EnemyAI.hpp"

namespace game {

void ControlAI::ChangeAI(int index) {
  // The chosen level starts before the levels after it are disabled.
  for (int i = 0; i < static_cast<int>(AI.size()); ++i) {
    EnemyAI* level = AI[static_cast<std::size_t>(i)];
    if (level == nullptr) continue;
    if (i == index) {
      level->SetEnabled(true);
      level->OnSpawn();
    } else {
      level->SetEnabled(false);
    }
  }
}

}  // namespace game
