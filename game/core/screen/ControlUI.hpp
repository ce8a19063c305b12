// The base of every screen: showing a screen activates it and refreshes it from the game state.
#pragma once

#include "engine/core/Component.hpp"

namespace game {

class ControlUI : public engine::Component {
 public:
  // Activates the screen's object for true, deactivates it for false; a shown screen refreshes.
  virtual void Show(bool value);
  // Refreshes the screen from the current game state.
  virtual void UpdateInformation() {}
};

// Shows or hides a screen; one the scene left unset is skipped.
inline void ShowIf(ControlUI* screen, bool value) {
  if (screen != nullptr) screen->Show(value);
}

// Activates or deactivates a control's object; one the scene left unset is skipped.
void SetShown(const engine::Component* control, bool value);

}  // namespace game
