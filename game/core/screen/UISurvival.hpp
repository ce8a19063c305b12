// The survival mode screen of the main menu.
#pragma once

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Transform;
}

namespace game {

class UISurvival final : public ControlUI {
 public:
  static UISurvival* Build(engine::Transform* parent);
};

}  // namespace game
