// The shop: its four tabs (packs, heroes, items, coins), the back control, and the popup that
// celebrates a hero bought.
#pragma once

#include <vector>

#include "game/core/look/Widgets.hpp"
#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class UIBuyHero;
class UIChange;
class UICoin;
class UIHero;
class UIItem;
class UIPack;

enum class ShopField : int { Pack = 0, Hero = 1, Item = 2, Coin = 3 };

class UIShop final : public ControlUI {
 public:
  UIPack* pack = nullptr;
  UIHero* hero = nullptr;
  UIItem* item = nullptr;
  UICoin* coin = nullptr;
  UIChange* change = nullptr;
  engine::Button* backButton = nullptr;
  UIBuyHero* buyHero = nullptr;
  // The tab controls, by ShopField: the open tab's is drawn in the button's own colour, the
  // others in the cool one.
  std::vector<engine::Button*> tabs;
  static constexpr engine::Color kTabOpen = widgets::colors::kButton;
  static constexpr engine::Color kTabClosed = widgets::colors::kButtonCool;

  // The shop always opens on the pack tab with the popup closed.
  void UpdateInformation() override;
  void Change(int value);

  static UIShop* Build(engine::Transform* parent, UIChange* hub);
};

}  // namespace game
