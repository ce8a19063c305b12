/*
 * Builds the shop's item cards and carries out item purchases for any quantity. A card's price
 * buttons buy one piece straight away through itemshop::Buy, while its picture opens the shared
 * quantity panel through ShowBuy. Buy makes its checks first, then passes purchase::Spend a
 * callback that raises the stock, hands it back to the manager and counts the achievements. The
 * settings, including the item table, must be in place before Build, because the cards and their
 * prices are made once from them.
 */
#include "game/ui/UIItem.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/CurrencyButton.hpp"
#include "game/ui/MenuLayout.hpp"
#include "game/ui/UIBuyItem.hpp"
#include "game/core/look/Widgets.hpp"

namespace game {

bool itemshop::Buy(int itemID, int count, purchase::Currency currency) {
  ControlGame* cg = ControlGame::ins;
  GameManager* gm = GameManager::ins;
  if (cg == nullptr || gm == nullptr || count < 1 || count > UIBuyItem::kMaxQuantity) return false;
  const ItemInfo* row = cg->itemData.Find(itemID);
  if (row == nullptr) return false;
  ItemBuff* stock = nullptr;
  // The stock entry is searched by id, so the saved list may be in any order. An item in the table
  // but without a stock entry cannot be bought.
  for (ItemBuff& entry : gm->Items()) {
    if (entry.itemID == row->itemID) {
      stock = &entry;
      break;
    }
  }
  if (stock == nullptr) return false;
  constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
  // The unit price is widened first so that the product is computed in 64 bits. Two pieces at
  // 1500000000 make 3000000000, which is above the int limit of 2147483647 and is refused below; a
  // product of two ints would already have overflowed.
  const std::int64_t unit = currency == purchase::Currency::Coin ? row->coin : row->gem;
  const std::int64_t total = unit * count;
  // A total or a stock that would not fit an int is refused: wrapped, it would pay the player.
  if (total > kLargest || static_cast<std::int64_t>(stock->number) + count > kLargest) return false;
  // The callback gets the entry's index instead of its address, because an index still finds the
  // entry if the vector's storage moves.
  const int itemSlot = static_cast<int>(stock - gm->Items().data());
  return purchase::Spend(currency, static_cast<int>(total), [cg, gm, itemSlot, count] {
    gm->Items()[static_cast<std::size_t>(itemSlot)].number += count;
    gm->SetItems(gm->Items());
    // Both achievements advance by the number of pieces, not by one per purchase: buying 3 adds 3
    // to each.
    for (int id : kAchievementsItems) cg->AddAchievementValue(id, count);
  });
}

// Build gives the two price buttons empty handlers, so these listeners are what makes them buy.
// The button fields must be set before Start runs, since a null one is skipped and not bound
// later.
void ControlShopItem::Start() {
  if (coinBtn != nullptr) coinBtn->onClick.AddListener([this] { BuyCoin(); });
  if (gemBtn != nullptr) gemBtn->onClick.AddListener([this] { BuyGem(); });
}

void ControlShopItem::BuyCoin() { itemshop::Buy(index, 1, purchase::Currency::Coin); }
void ControlShopItem::BuyGem() { itemshop::Buy(index, 1, purchase::Currency::Gem); }

void UIItem::UpdateInformation() {
  ControlUI::UpdateInformation();
  // A refresh closes the quantity panel, so it cannot stay open from an earlier visit to the tab.
  ShowIf(buyItem, false);
  for (ControlShopItem* row : items) {
    if (row != nullptr) row->UpdateInformation();
  }
}

void UIItem::ShowBuy(int id) {
  if (buyItem == nullptr) return;
  // The item and the quantity are set before Show, so the panel opens on this item with one piece
  // and not with the values of its last use.
  buyItem->itemID = id;
  buyItem->sl = 1;
  buyItem->Show(true);
}

// Reads texts and icon names and leaves `tables` null; without it UIItem::Build makes no cards.
ItemShopSettings ItemShopSettings::Read(const engine::TemplateValues& v) {
  ItemShopSettings s;
  menu::ReadTexts(v, {{"coinIcon", &s.coinIcon}, {"gemIcon", &s.gemIcon}, {"title", &s.title},
                               {"closeText", &s.closeText}, {"plusText", &s.plusText}, {"minusText", &s.minusText},
                               {"quantityText", &s.quantityText}, {"hint", &s.hint}});
  return s;
}

namespace {
using engine::Vector2;
using namespace widgets;

// Seven columns at a pitch of 166 leave 8 between cards 158 wide, 1154 in all. Rows at 100 and -88
// also leave 8 between cards 180 high, with places for fourteen items.
constexpr std::size_t kColumns = 7;
constexpr float kPitchX = 166;
const std::vector<float> kRows{100, -88};
constexpr Vector2 kCard{158, 180};
constexpr Vector2 kPriceButton{140, 34};

}  // namespace

UIItem* UIItem::Build(engine::Transform* area, engine::Transform* page) {
  const ItemShopSettings& s = settings;
  engine::GameObject* tabObject = FullScreen(area, "Item");
  auto* tab = tabObject->AddComponent<UIItem>();
  const std::size_t count = s.tables != nullptr ? s.tables->itemData.itemData.size() : 0;
  for (std::size_t i = 0; i < count; ++i) {
    const ItemInfo& info = s.tables->itemData.itemData[i];
    const int id = info.itemID;
    const Vector2 at = menu::CardAt(i, count, kColumns, kPitchX, kRows);
    engine::GameObject* card = Node(&tabObject->transform(), "ShopItem" + std::to_string(id), at, kCard);
    engine::Transform* c = &card->transform();
    Panel(c, "Card", {0, 0}, kCard, colors::kShade);
    IconButton(c, "ItemOffer" + std::to_string(id), info.image, {0, 48}, {76, 76}, [tab, id] { tab->ShowBuy(id); });
    Label(c, "Name", info.itemName, {0, -6}, {kCard.x - 8, 28}, 20)->bold = true;
    auto* row = card->AddComponent<ControlShopItem>();
    row->index = id;
    // The empty handler is deliberate room for Start: a handler passed here as well would make one
    // press act twice. The label comes back through the last argument and is written below.
    row->coinBtn = CurrencyButton(c, "ItemCoin" + std::to_string(id), s.coinIcon, {0, -42}, {kPriceButton, 24, 19},
                                  {}, row->coinTxt);
    row->gemBtn = CurrencyButton(c, "ItemGem" + std::to_string(id), s.gemIcon, {0, -78},
                                 {kPriceButton, 24, 19, colors::kButtonCool}, {}, row->gemTxt);
    // The unit prices are the designer's labels; the row never writes them.
    row->coinTxt->text = std::to_string(info.coin);
    row->gemTxt->text = std::to_string(info.gem);
    tab->items.push_back(row);
  }
  // The lower cards end at -88 - 90 = -178 and the hint's box starts at -194, which leaves 16
  // between them. Moving the rows down means moving the hint too.
  Label(&tabObject->transform(), "Hint", s.hint, {0, -207}, {1000, 26}, 19, colors::kMuted);
  tab->buyItem = UIBuyItem::Build(page);
  tabObject->SetActive(false);
  return tab;
}

}  // namespace game
