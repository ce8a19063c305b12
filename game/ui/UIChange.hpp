// The menu hub: the buttons to the three modes, the hero screen and the shop.
#pragma once

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Transform;
}

namespace game {

class UIChange final : public ControlUI {
 public:
  static UIChange* Build(engine::Transform* parent);
};

}  // namespace game
