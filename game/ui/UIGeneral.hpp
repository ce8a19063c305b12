// The menu's top bar: the coin and gem balances.
#pragma once

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Text;
}

namespace game {

class UIGeneral final : public ControlUI {
 public:
  engine::Text* coinText = nullptr;
  engine::Text* gemText = nullptr;

  void UpdateInformation() override;
  // Writes the saved balance as a plain decimal into the bar.
  void UpdateCoin();
  void UpdateGem();
  // The bar's shortcuts into the shop: the pack tab for gems, the coin tab for coins.
  void ShowGem();
  void ShowCoin();

  static UIGeneral* Build(engine::Transform* parent);
};

}  // namespace game
