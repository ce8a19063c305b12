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

}  // namespace game
