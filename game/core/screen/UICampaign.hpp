// The campaign mode screen of the main menu.
#pragma once

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Transform;
}

namespace game {

class UICampaign final : public ControlUI {
 public:
  static UICampaign* Build(engine::Transform* parent);
};

}  // namespace game
