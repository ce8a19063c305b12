// The in-match screen set: the HUD and the pause, win and lose panels over the battlefield.
#pragma once

#include "game/core/screen/ControlUI.hpp"
#include "game/core/screen/UIGameplay.hpp"

namespace engine {
class Transform;
}

namespace game {

class UIIngame final : public ControlUI {
 public:
  UIGameplay* gameplay = nullptr;

  static UIIngame* Build(engine::Transform* canvas, const HudArt& art = {});
};

}  // namespace game
