// The item tab of the shop: a card per in-match item with its coin and gem price, each buying
// one; a press on the picture opens the panel that buys several at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/core/data/GameTables.hpp"
#include "game/core/screen/ControlUI.hpp"
#include "game/ui/Purchase.hpp"

namespace engine {
class Button;
class TemplateValues;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIBuyItem;

// The designer values of the item tab and its panel (the "ItemShop" section of the scene file).
struct ItemShopSettings final {
  std::string coinIcon, gemIcon, title, closeText, plusText, minusText, quantityText, hint;
  const GameTables* tables = nullptr;  // the item rows the tab is built from

  [[nodiscard]] static ItemShopSettings Read(const engine::TemplateValues& values);
};

// What every item purchase does once paid: `count` more in the item's stock, and the two item
// achievements counted. False, changing nothing, when the item or the count is out of range
// (checked before any payment).
namespace itemshop {
// The achievements an item bought counts towards.
inline constexpr int kAchievementsItems[] = {13, 14};
// Buys `count` of the item in row `itemID` at the row's unit price; false when refused.
bool Buy(int itemID, int count, purchase::Currency currency);
}  // namespace itemshop

class ControlShopItem final : public engine::Component {
 public:
  int index = 0;  // the item id of the row
  engine::Text* coinTxt = nullptr;
  engine::Text* gemTxt = nullptr;
  engine::Button* coinBtn = nullptr;
  engine::Button* gemBtn = nullptr;

  // Binds the buy controls present on the row.
  void Start() override;
  // A row's refresh changes nothing on screen.
  void UpdateInformation() {}
  void BuyCoin();
  void BuyGem();
};

class UIItem final : public ControlUI {
 public:
  static inline ItemShopSettings settings;

  std::vector<ControlShopItem*> items;
  UIBuyItem* buyItem = nullptr;

  void UpdateInformation() override;
  // Opens the panel on that item with a quantity of one.
  void ShowBuy(int id);

  // The tab under `area`; its panel goes over the whole shop page.
  static UIItem* Build(engine::Transform* area, engine::Transform* page);
};

}  // namespace game
