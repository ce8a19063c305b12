/*
 * Sells a chosen quantity of one item, with itemID and sl as its whole state. The plus and minus
 * controls change sl and repaint, so the quantity and both totals on screen follow it. Both buy
 * controls end in Buy, which hands the ID, the quantity and the currency to the item shop and
 * closes the panel when the shop reports success.
 */
#include "game/ui/UIBuyItem.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "game/core/screen/BackControl.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/ui/CurrencyButton.hpp"
#include "game/ui/TextLines.hpp"
#include "game/ui/UIItem.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

void UIBuyItem::UpdateInformation() {
  ControlUI::UpdateInformation();
  const ItemInfo* info = ControlGame::ins != nullptr ? ControlGame::ins->itemData.Find(itemID) : nullptr;
  // An ID without a table row leaves every text and picture as it was.
  if (info == nullptr) return;
  if (icon != nullptr) icon->sprite = info->image;
  if (name != nullptr) name->text = info->itemName;
  SetFitted(des, info->description);
  if (value != nullptr) value->text = std::to_string(sl);
  // Widened before multiplying: 999 items at 3000000 coins make 2997000000, which a 32-bit int
  // cannot hold.
  if (buyCoin != nullptr) buyCoin->text = std::to_string(static_cast<std::int64_t>(sl) * info->coin);
  if (buyGem != nullptr) buyGem->text = std::to_string(static_cast<std::int64_t>(sl) * info->gem);
}

void UIBuyItem::Increase() {
  // At kMaxQuantity a further press changes nothing; the repaint then shows the same totals.
  if (sl < kMaxQuantity) ++sl;
  UpdateInformation();
}

void UIBuyItem::Decrease() {
  // The quantity never goes below 1 here, so a purchase of zero items cannot be set up with the
  // minus control.
  if (sl > 1) --sl;
  UpdateInformation();
}

void UIBuyItem::BuyCoin() { Buy(purchase::Currency::Coin); }
void UIBuyItem::BuyGem() { Buy(purchase::Currency::Gem); }

void UIBuyItem::Buy(purchase::Currency currency) {
  // The totals on the labels are for display only: the shop gets the quantity, not a price. When
  // it returns false, sl is kept for another try.
  if (itemshop::Buy(itemID, sl, currency)) Show(false);
}

UIBuyItem* UIBuyItem::Build(engine::Transform* page) {
  using namespace widgets;
  const ItemShopSettings& s = UIItem::settings;
  engine::GameObject* shade = FullScreen(page, "BuyItem");
  shade->AddComponent<engine::Image>()->color = colors::kShade;
  auto* panel = shade->AddComponent<UIBuyItem>();
  engine::Transform* t = &Panel(&shade->transform(), "Panel", {0, -10}, {620, 440})->transform();
  Label(t, "Title", s.title, {0, 180}, {480, 50}, 36, colors::kAccent)->bold = true;
  BackOf(*shade, TextButton(t, "BuyItemClose", s.closeText, {270, 180}, {56, 56}, [panel] { panel->Show(false); }));
  panel->icon = Picture(t, "Icon", "", {-200, 70}, {120, 120});
  panel->name = Label(t, "Name", "", {60, 105}, {400, 44}, 34);
  panel->name->bold = true;
  panel->des = Label(t, "Description", "", {60, 40}, {400, 80}, 20);
  Label(t, "QuantityTitle", s.quantityText, {-160, -50}, {160, 40}, 26, colors::kMuted);
  TextButton(t, "ItemMinus", s.minusText, {-20, -50}, {64, 64}, [panel] { panel->Decrease(); }, colors::kButtonCool);
  // The text matches the initial sl of 1.
  panel->value = Label(t, "Quantity", "1", {70, -50}, {110, 50}, 36);
  panel->value->bold = true;
  TextButton(t, "ItemPlus", s.plusText, {160, -50}, {64, 64}, [panel] { panel->Increase(); }, colors::kButtonCool);
  // One row per currency; total is the address of the panel field that UpdateInformation writes
  // the sum to.
  struct Offer {
    const char* name;
    const std::string* icon;
    float x;
    engine::Text** total;
    void (UIBuyItem::*buy)();
    engine::Color colour;
  } offers[] = {{"BuyItemCoin", &s.coinIcon, -130, &panel->buyCoin, &UIBuyItem::BuyCoin, colors::kButton},
                {"BuyItemGem", &s.gemIcon, 130, &panel->buyGem, &UIBuyItem::BuyGem, colors::kButtonCool}};
  for (const Offer& o : offers) {
    // Captured by value, because the offers array is gone once Build returns.
    auto buy = o.buy;
    CurrencyButton(t, o.name, *o.icon, {o.x, -160}, {{230, 70}, 40, 30, o.colour}, [panel, buy] { (panel->*buy)(); },
                   *o.total);
  }
  shade->SetActive(false);
  return panel;
}

}  // namespace game
