/*
 * Runs the shop page as four tabs of which one is open at a time. The tab buttons and
 * UpdateInformation all go through Change, which shows the chosen content and recolours the
 * buttons. Leaving the page is left to UIMainMenu::Back, since the main menu knows where the shop
 * was opened from.
 */
#include "game/ui/UIShop.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/screen/BackControl.hpp"
#include "game/ui/UIBuyHero.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UICoin.hpp"
#include "game/ui/UIHero.hpp"
#include "game/ui/UIItem.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UITitledScreen.hpp"
#include "game/core/look/Widgets.hpp"
#include "game/ui/UIPack.hpp"

namespace game {


void UIShop::UpdateInformation() {
  ControlUI::UpdateInformation();
  ShowIf(change, false);
  if (backButton != nullptr) backButton->gameObject()->SetActive(true);
  // A refresh returns the shop to the pack tab, whichever tab was open before.
  Change(static_cast<int>(ShopField::Pack));
  ShowIf(buyHero, false);
}

void UIShop::Change(int value) {
  const auto f = static_cast<ShopField>(value);
  ShowIf(pack, f == ShopField::Pack);
  ShowIf(hero, f == ShopField::Hero);
  ShowIf(item, f == ShopField::Item);
  ShowIf(coin, f == ShopField::Coin);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (auto* art = tabs[i] != nullptr ? tabs[i]->GetComponent<engine::Image>() : nullptr) {
      // value serves both as a ShopField and as an index into tabs, so the buttons must be added
      // in the numeric order of ShopField, starting at zero. Otherwise the wrong button would be
      // highlighted.
      art->color = static_cast<int>(i) == value ? kTabOpen : kTabClosed;
    }
  }
}

UIShop* UIShop::Build(engine::Transform* parent, UIChange* hub) {
  using namespace widgets;
  engine::GameObject* page = FullScreen(parent, "Shop");
  auto* shop = page->AddComponent<UIShop>();
  shop->change = hub;
  engine::Transform* t = &page->transform();
  Panel(t, "Backdrop", {0, -20}, {1240, 600});
  Label(t, "Title", "SHOP", {0, 250}, {600, 70}, 48, colors::kAccent)->bold = true;
  // The handler looks the main menu up when pressed, so the shop needs no pointer to it.
  shop->backButton = BackOf(*page, TextButton(t, "ShopBack", "BACK", {-520, 250}, {170, 64}, [] {
                               if (UIMainMenu::ins != nullptr) UIMainMenu::ins->Back();
                             }));
  struct Tab {
    const char* name;
    const char* label;
    ShopField field;
  } kinds[] = {{"PackTab", "PACKS", ShopField::Pack},
               {"HeroTab", "HEROES", ShopField::Hero},
               {"ItemTab", "ITEMS", ShopField::Item},
               {"CoinTab", "COINS", ShopField::Coin}};
  // Four tabs 220 apart starting at -330 end at 330, which centres the row. At a width of 210 they
  // leave gaps of 10.
  float x = -330;
  for (const Tab& tab : kinds) {
    // The handler outlives this function and its kinds array, so it captures a copy of the field
    // instead of a reference to the entry.
    ShopField field = tab.field;
    shop->tabs.push_back(TextButton(t, tab.name, tab.label, {x, 170}, {210, 70},
                                    [shop, field] { shop->Change(static_cast<int>(field)); }, kTabClosed));
    x += 220;
  }
  // The tabs fill the area under the tab row.
  engine::GameObject* area = Node(t, "Tabs", {0, -70}, {1200, 380});
  // The pack tab fills the area, but gets the page as well, as the parent for a reward panel that
  // has to cover the tab row.
  shop->pack = UIPack::Build(&area->transform(), t);
  shop->hero = UIHero::Build(&area->transform(), t);
  shop->item = UIItem::Build(&area->transform(), t);
  shop->coin = UICoin::Build(&area->transform());
  shop->buyHero = UIBuyHero::Build(t);
  page->SetActive(false);
  return shop;
}

}  // namespace game
