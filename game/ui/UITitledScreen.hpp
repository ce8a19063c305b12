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
  // Builds the page under `parent`; the page starts hidden. A page of its own (a mode screen)
  // has a back button to the hub; a panel inside the hub uses the hub's back control instead.
  static engine::GameObject* BuildFrame(engine::Transform* parent, const std::string& name, const std::string& title,
                                        bool ownBackButton = true);
};

}  // namespace game
