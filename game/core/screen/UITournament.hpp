// The tournament mode screen of the main menu.
#pragma once

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Transform;
}

namespace game {

class UITournament final : public ControlUI {
 public:
  static UITournament* Build(engine::Transform* parent);
};

}  // namespace game
