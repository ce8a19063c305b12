// A full-screen menu page with a title and, for a page laid over another screen, a back button
// that closes it: the frame every menu sub-screen is drawn in.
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
  // Builds the page under `parent`; the page starts hidden. A page of its own (the first-week
  // page) has a back button, "<name>Back", that closes it; a panel inside the hub uses the hub's
  // back control instead.
  static engine::GameObject* BuildFrame(engine::Transform* parent, const std::string& name, const std::string& title,
                                        bool ownBackButton = true);
};

}  // namespace game
