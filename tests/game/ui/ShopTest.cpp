// The hero and item tabs of the shop: what each purchase pays and gives, what a refusal leaves,
// and that what is bought lands in the same save as the balance that paid for it.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/UIBuyHero.hpp"
#include "game/ui/UIBuyHero2.hpp"
#include "game/ui/UIBuyItem.hpp"
#include "game/ui/UIHero.hpp"
#include "game/ui/UIItem.hpp"
#include "game/ui/UIPack.hpp"
#include "game/ui/UIRandomReward.hpp"
#include "game/ui/TextLines.hpp"
#include "game/ui/UIShop.hpp"
#include "tests/game/ui/MenuFixture.hpp"

using namespace game;

namespace {

bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

class ShopTest : public gametest::MenuFixture {
 protected:
  void OpenTab(ShopField tab) {
    menu->Change(static_cast<int>(MainMenuField::Shop));
    menu->shop->Change(static_cast<int>(tab));
    Step();
  }
  [[nodiscard]] static const Hero& SavedHero(int id) { return GameManager::ins->Heroes()[static_cast<std::size_t>(id - 1)]; }
  [[nodiscard]] static const HeroInfor& HeroRow(int id) { return *ControlGame::ins->heroData.Find(id); }
  [[nodiscard]] static int Stock(int item) { return GameManager::ins->Items()[static_cast<std::size_t>(item)].number; }
  static void SetUnitPrice(int item, int coin, int gem) {
    ItemInfo& row = ControlGame::ins->itemData.itemData[static_cast<std::size_t>(item)];
    row.coin = coin;
    row.gem = gem;
  }
};

TEST_F(ShopTest, TheConfirmDialogBuysALockedHeroAndCelebratesIt) {
  const int id = 4;
  const HeroInfor& row = HeroRow(id);
  OpenTab(ShopField::Hero);
  ControlHeroShop* card = menu->shop->hero->heroesInShop[id - 1];
  EXPECT_TRUE(Shown(card->coinBtn));
  EXPECT_FALSE(Shown(card->checkImage));
  ASSERT_TRUE(Click("HeroCoin4"));
  UIBuyHero2* dialog = menu->shop->hero->buyHero2;
  ASSERT_TRUE(Shown(dialog));
  EXPECT_EQ(dialog->heroName->text, row.heroName);
  EXPECT_EQ(dialog->coinBuy->text, std::to_string(row.coinBuy));
  EXPECT_EQ(dialog->gemBuy->text, std::to_string(row.gemBuy));

  SetBalance(row.coinBuy - 1, 0);
  ASSERT_TRUE(Click("BuyHeroCoin"));
  EXPECT_TRUE(SavedHero(id).locked);
  EXPECT_EQ(GameManager::ins->Coin(), row.coinBuy - 1);
  EXPECT_TRUE(Shown(dialog)) << "a refused purchase leaves the dialog open";
  EXPECT_FALSE(Shown(menu->shop->buyHero));

  SetBalance(row.coinBuy, 0);
  ASSERT_TRUE(Click("BuyHeroCoin"));
  EXPECT_FALSE(SavedHero(id).locked);
  EXPECT_EQ(SavedHero(id).level, 1);
  EXPECT_EQ(GameManager::ins->Coin(), 0);
  EXPECT_FALSE(Shown(dialog));
  ASSERT_TRUE(Shown(menu->shop->buyHero));
  EXPECT_EQ(menu->shop->buyHero->heroImg->sprite, UIHero::settings.portraits[id - 1]);
  EXPECT_FALSE(Shown(card->coinBtn));
  EXPECT_TRUE(Shown(card->checkImage));
  // The portrait pops from 0.4 of its size: 0.5 after its first step, 1.2 at the top, then 1.
  engine::Transform& portrait = menu->shop->buyHero->heroImg->transform();
  EXPECT_NEAR(portrait.localScale.x, 0.5f, 1e-5);
  Step(7);
  EXPECT_NEAR(portrait.localScale.x, 1.2f, 1e-5);
  Step(3);
  EXPECT_NEAR(portrait.localScale.x, 1.0f, 1e-5);
  // Opening the shop again shows the celebration closed.
  menu->Change(static_cast<int>(MainMenuField::Shop));
  EXPECT_FALSE(Shown(menu->shop->buyHero));
}

TEST_F(ShopTest, EveryHeroBuyPathPaysOnceAndOnlyForALockedHero) {
  struct Case {
    const char* what;
    int heroID;
    bool owned;
    bool gems;
    int offset;  // balance minus the price
    bool bought;
  } cases[] = {
      {"exact coins through a card", 5, false, false, 0, true},
      {"one coin short", 6, false, false, -1, false},
      {"exact gems through a card", 7, false, true, 0, true},
      {"a gem price with no gems", 8, false, true, -HeroRow(8).gemBuy, false},
      {"an owned hero is never bought again", 9, true, false, 1000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.owned) SetLevel(c.heroID, 12);
    const int price = c.gems ? HeroRow(c.heroID).gemBuy : HeroRow(c.heroID).coinBuy;
    SetBalance(c.gems ? 0 : price + c.offset, c.gems ? price + c.offset : 0);
    OpenTab(ShopField::Hero);
    ControlHeroShop* card = menu->shop->hero->heroesInShop[static_cast<std::size_t>(c.heroID - 1)];
    if (c.gems) {
      card->BuyGem();
    } else {
      card->BuyCoin();
    }
    EXPECT_EQ(!SavedHero(c.heroID).locked, c.bought || c.owned);
    EXPECT_EQ(SavedHero(c.heroID).level, c.owned ? 12 : (c.bought ? 1 : 0));
    EXPECT_EQ(c.gems ? GameManager::ins->Gem() : GameManager::ins->Coin(), c.bought ? 0 : price + c.offset);
    EXPECT_FALSE(Shown(menu->shop->buyHero)) << "a card buys without the celebration";
    EXPECT_EQ(Shown(card->checkImage), c.bought || c.owned);
  }
  // The tab's own buy paths refuse an owned hero the same way.
  SetBalance(1000000, 1000000);
  menu->shop->hero->BuyHeroBycoin(9);
  menu->shop->hero->BuyHeroByGem(1);
  EXPECT_EQ(GameManager::ins->Coin(), 1000000);
  EXPECT_EQ(GameManager::ins->Gem(), 1000000);
  EXPECT_EQ(SavedHero(9).level, 12);
  EXPECT_EQ(SavedHero(1).level, 1);
  menu->shop->hero->BuyHeroByGem(10);
  EXPECT_FALSE(SavedHero(10).locked);
  EXPECT_TRUE(Shown(menu->shop->buyHero));
  EXPECT_EQ(menu->shop->buyHero->heroID, 10);
}

TEST_F(ShopTest, AHeroAndItsPriceLandInOneWrite) {
  const int id = 2;
  SetBalance(0, HeroRow(id).gemBuy);
  const std::string heroesBefore = Committed(std::string(GameManager::kHeroesKey));
  std::string heroesWhilePaying;
  WatchWhile(GameManager::kGemKey, std::string(GameManager::kHeroesKey), heroesWhilePaying);
  OpenTab(ShopField::Hero);
  menu->shop->hero->heroesInShop[id - 1]->BuyGem();
  GameManager::ins->SetWriteObserver({});
  ASSERT_FALSE(SavedHero(id).locked);
  EXPECT_EQ(heroesWhilePaying, heroesBefore);
  EXPECT_EQ(Committed(std::string(GameManager::kGemKey)), "0");
}

TEST_F(ShopTest, ItemPurchasesPayQuantityTimesPriceWithinBounds) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  struct Case {
    const char* what;
    int coin, gem;  // unit prices
    int quantity;
    int coins, gems;
    bool gemsPay;
    bool bought;
  } cases[] = {
      {"exact price", 100, 2, 1, 100, 0, false, true},
      {"one coin short", 100, 2, 1, 99, 0, false, false},
      {"three at 50", 50, 1, 3, 150, 0, false, true},
      {"the largest count", 500, 10, UIBuyItem::kMaxQuantity, 500 * UIBuyItem::kMaxQuantity, 0, false, true},
      {"a total past an int is refused", kLargest / 2 + 1, 1, 3, kLargest, 0, false, false},
      {"a gem price with no gems", 100, 7, 1, 0, 0, true, false},
      {"exact gems for two", 100, 7, 2, 0, 14, true, true},
  };
  const int item = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUnitPrice(item, c.coin, c.gem);
    SetBalance(c.coins, c.gems);
    auto achievements = GameManager::ins->Achievements();
    for (game::Achievement& a : achievements) a.value = 0;
    GameManager::ins->SetAchievements(achievements);
    const int stock = Stock(item);
    OpenTab(ShopField::Item);
    UIItem* tab = menu->shop->item;
    tab->ShowBuy(item);
    UIBuyItem* panel = tab->buyItem;
    for (int i = 1; i < c.quantity; ++i) panel->Increase();
    ASSERT_EQ(panel->sl, c.quantity);
    const std::int64_t total = static_cast<std::int64_t>(c.quantity) * (c.gemsPay ? c.gem : c.coin);
    EXPECT_EQ((c.gemsPay ? panel->buyGem : panel->buyCoin)->text, std::to_string(total));
    if (c.gemsPay) {
      panel->BuyGem();
    } else {
      panel->BuyCoin();
    }
    EXPECT_EQ(Stock(item), stock + (c.bought ? c.quantity : 0));
    EXPECT_EQ(GameManager::ins->Coin(), c.coins - (c.bought && !c.gemsPay ? static_cast<int>(total) : 0));
    EXPECT_EQ(GameManager::ins->Gem(), c.gems - (c.bought && c.gemsPay ? static_cast<int>(total) : 0));
    EXPECT_EQ(Shown(panel), !c.bought) << "a refused total keeps the panel open";
    if (!c.bought) {
      EXPECT_EQ(panel->sl, c.quantity);
    }
    for (int id : itemshop::kAchievementsItems) {
      const int target = ControlGame::ins->achievementData.achievementData[static_cast<std::size_t>(id)].number;
      EXPECT_EQ(Achievement(id), c.bought ? std::min(c.quantity, target) : 0) << id;
    }
  }
}

TEST_F(ShopTest, AnItemTextBreaksBetweenWordsButNeverBetweenANumberAndItsUnit) {
  struct Case {
    const char* text;
    float width;
    const char* lines;
  } cases[] = {
      {"Your hits deal 2% more damage for 5 s.", 400, "Your hits deal 2% more damage for\n5 s."},
      {"Dodge most hits for 3 s.", 300, "Dodge most hits for 3 s."},
      {"Take no hit for 1.5 s and a guard appears", 200, "Take no hit for\n1.5 s and a guard\nappears"},
      {"A verylongwordthatdoesnotfit here", 100, "A\nverylongwordthatdoesnotfit\nhere"},
  };
  for (const Case& c : cases) EXPECT_EQ(FitLines(c.text, c.width, 20), c.lines) << c.text;
  // Every item's text on the several-at-once panel.
  OpenTab(ShopField::Item);
  for (const ItemInfo& item : ControlGame::ins->itemData.itemData) {
    menu->shop->item->ShowBuy(item.itemID);
    const std::string& shown = menu->shop->item->buyItem->des->text;
    for (std::size_t at = shown.find('\n'); at != std::string::npos; at = shown.find('\n', at + 1)) {
      EXPECT_FALSE(at > 0 && std::isdigit(static_cast<unsigned char>(shown[at - 1]))) << item.itemName << ": " << shown;
    }
  }
}

TEST_F(ShopTest, TheQuantityStaysBetweenOneAndItsCap) {
  OpenTab(ShopField::Item);
  UIItem* tab = menu->shop->item;
  ASSERT_TRUE(Click("ItemOffer0"));
  UIBuyItem* panel = tab->buyItem;
  ASSERT_TRUE(Shown(panel));
  EXPECT_EQ(panel->sl, 1);
  ASSERT_TRUE(Click("ItemMinus"));
  EXPECT_EQ(panel->sl, 1);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Click("ItemPlus"));
  EXPECT_EQ(panel->sl, 4);
  EXPECT_EQ(panel->value->text, "4");
  for (int i = 0; i < UIBuyItem::kMaxQuantity + 5; ++i) panel->Increase();
  EXPECT_EQ(panel->sl, UIBuyItem::kMaxQuantity);
  // Opening the panel from a card starts again at one; refreshing the tab closes it.
  ASSERT_TRUE(Click("BuyItemClose"));
  ASSERT_TRUE(Click("ItemOffer5"));
  EXPECT_EQ(panel->sl, 1);
  EXPECT_EQ(panel->name->text, ControlGame::ins->itemData.itemData[5].itemName);
  tab->UpdateInformation();
  EXPECT_FALSE(Shown(panel));
}

TEST_F(ShopTest, ACardBuysOneForCoinsOrGemsAndTheStockLandsWithThePrice) {
  const ItemInfo& row = ControlGame::ins->itemData.itemData[6];
  SetBalance(row.coin, row.gem);
  OpenTab(ShopField::Item);
  const std::string itemsBefore = Committed(std::string(GameManager::kItemsKey));
  std::string itemsWhilePaying;
  WatchWhile(GameManager::kCoinKey, std::string(GameManager::kItemsKey), itemsWhilePaying);
  ASSERT_TRUE(Click("ItemCoin6"));
  GameManager::ins->SetWriteObserver({});
  EXPECT_EQ(itemsWhilePaying, itemsBefore);
  ASSERT_TRUE(Click("ItemGem6"));
  ASSERT_TRUE(Click("ItemGem6"));  // no gems left: refused
  EXPECT_EQ(Stock(6), 2);
  EXPECT_EQ(GameManager::ins->Coin(), 0);
  EXPECT_EQ(GameManager::ins->Gem(), 0);
  EXPECT_EQ(Achievement(13), 2);
}

TEST_F(ShopTest, TheOpenTabStandsOutFromTheOthers) {
  for (const char* shape : {"", "_phone"}) {
    if (std::string(shape) == "_phone") UsePhoneScreen();
    menu->Change(static_cast<int>(MainMenuField::Shop));
    Step();
    const char* names[] = {"PackTab", "HeroTab", "ItemTab", "CoinTab"};
    for (int open = 0; open < 4; ++open) {
      ASSERT_TRUE(Click(names[open]));
      ASSERT_EQ(menu->shop->tabs.size(), 4u);
      for (int i = 0; i < 4; ++i) {
        const engine::Color look = menu->shop->tabs[static_cast<std::size_t>(i)]->GetComponent<engine::Image>()->color;
        EXPECT_EQ(look, i == open ? UIShop::kTabOpen : UIShop::kTabClosed) << names[open] << " open, " << names[i];
      }
    }
    EXPECT_NE(UIShop::kTabOpen, UIShop::kTabClosed);
    ASSERT_TRUE(Click("HeroTab"));
    Shot(std::string("shop_tabs") + shape);
    // A new visit opens on the packs, marked as such.
    menu->Change(static_cast<int>(MainMenuField::Change));
    menu->Change(static_cast<int>(MainMenuField::Shop));
    EXPECT_EQ(menu->shop->tabs[0]->GetComponent<engine::Image>()->color, UIShop::kTabOpen);
  }
}

TEST_F(ShopTest, TheRewardPanelDimsTheWholeShopAndTakesThePressesMeantForItsTabs) {
  for (const char* shape : {"", "_phone"}) {
    if (std::string(shape) == "_phone") UsePhoneScreen();
    OpenTab(ShopField::Pack);
    menu->shop->pack->rewardInfo = ControlGame::ins->randomRewardData.randomRewardData[17];
    menu->shop->pack->randomReward->Show(true);
    Step(12);
    // Its shade lies over the tabs and the shop's back control.
    EXPECT_EQ(menu->shop->pack->randomReward->transform().parent(), &menu->shop->transform());
    EXPECT_GT(menu->shop->pack->randomReward->transform().GetSiblingIndex(),
              menu->shop->tabs.back()->transform().GetSiblingIndex());
    Shot(std::string("random_reward") + shape);
    for (const char* covered : {"HeroTab", "ShopBack"}) {
      ASSERT_TRUE(Click(covered));
      EXPECT_TRUE(Shown(menu->shop->pack)) << covered;
      EXPECT_TRUE(Shown(menu->shop->pack->randomReward)) << covered;
    }
    ASSERT_TRUE(Click("ClaimRandom"));
    EXPECT_FALSE(Shown(menu->shop->pack->randomReward));
  }
}

}  // namespace
