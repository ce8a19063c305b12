/*
 * Keeps the match controller's list of fight buttons free of duplicates, and tints and scales
 * controls for the mode screens. Null buttons and graphics are skipped.
 */
#include "game/core/screen/ModeScreen.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/core/match/ControlGame.hpp"

namespace game::modescreen {

void RegisterFight(engine::Button* button) {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || button == nullptr) return;
  if (std::find(cg->fight.begin(), cg->fight.end(), button) == cg->fight.end()) cg->fight.push_back(button);
}

void UnregisterFight(engine::Button* button) {
  ControlGame* cg = ControlGame::ins;
  if (cg == nullptr || button == nullptr) return;
  std::erase(cg->fight, button);
}

void SetFight(engine::Button* button, bool interactable, engine::Color color) {
  if (button == nullptr) return;
  button->interactable = interactable;
  if (auto* image = button->GetComponent<engine::Graphic>()) image->color = color;
}

void SetColor(engine::Graphic* graphic, engine::Color color) {
  if (graphic != nullptr) graphic->color = color;
}

// `t` is held by reference across frames, so it must outlive the routine. For a set scale of 1,
// start 0.5 and 5 frames, each step adds 0.1.
engine::Routine PopIn(engine::Transform& t, engine::Vector3 setScale, float start, int frames) {
  t.localScale = setScale * start;
  if (frames > 0) {
    const engine::Vector3 step = setScale * ((1 - start) / static_cast<float>(frames));
    for (int i = 0; i < frames; ++i) {
      co_await engine::NextFrame{};
      t.localScale += step;
    }
  }
  // Removes the rounding left by the summed steps; with `frames` at zero or below, it sets the
  // full scale at once.
  t.localScale = setScale;
}

}  // namespace game::modescreen
