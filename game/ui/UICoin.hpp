// The coin tab of the shop: offers that trade gems for coins.
#pragma once

#include <vector>

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

// One offer row: `cost` gems for `value` coins.
class ControlCoinShop final : public engine::Component {
 public:
  int value = 0;
  int cost = 0;
  engine::Text* costTxt = nullptr;
  engine::Text* valueTxt = nullptr;

  void UpdateInformation();
  // Through the wallet: refused silently when the gems don't cover the cost.
  void Buy();
};

class UICoin final : public ControlUI {
 public:
  std::vector<ControlCoinShop*> coins;

  void UpdateInformation() override;

  // The offers (cost, value) come from the designer values of the shop.
  struct Offer {
    int cost;
    int value;
  };
  static UICoin* Build(engine::Transform* parent);
  // Set from the designer values before the menus are built.
  static inline std::vector<Offer> offers;
};

}  // namespace game
