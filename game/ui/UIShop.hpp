// The shop: its tabs (packs, heroes, items, coins).
#pragma once

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Transform;
}

namespace game {

class UIShop final : public ControlUI {
 public:
  // Showing the shop refreshes it and opens it on its first tab.
  void Show(bool value) override;
  static UIShop* Build(engine::Transform* parent);
};

}  // namespace game
