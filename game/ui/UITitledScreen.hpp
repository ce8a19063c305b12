// A full-screen menu page with a title and a back button to the menu hub: the frame every menu
// sub-screen is drawn in.
#pragma once

#include <string>

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class UITitledScreen : public ControlUI {
 public:
  // Builds the page under `parent` (the menu canvas); the page starts hidden.
  static engine::GameObject* BuildFrame(engine::Transform* parent, const std::string& name, const std::string& title);
};

}  // namespace game
