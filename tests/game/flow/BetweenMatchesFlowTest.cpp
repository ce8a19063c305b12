// A player's trip between matches, driven only by presses of the named buttons: levelling the
// hero, buying heroes and items, equipping one and finding it on the next match's item button,
// and a day of online rewards followed by the next day's start.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "game/ui/UIBuyHero.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UIChangeHero.hpp"
#include "game/ui/UICharacter.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UIOnlineReward.hpp"
#include "game/ui/UIShop.hpp"
#include "tests/game/support/StartedGameFixture.hpp"

using namespace game;

namespace {

// Plays the menus the way a player would, by pressing buttons by name, and checks the outcome in
// the save, on the screens and in the match that follows. Each test first gives the save the exact
// coins and gems its plan costs, so a wrong price or a double charge shows up as a wrong remainder
// or a refused press. The order of presses matters, because a button can be used only while its
// screen is open. Time passes only through Step(), counted in frames, and this constant turns
// seconds into frames.
constexpr int kFramesASecond = 60;

class BetweenMatchesFlowTest : public gametest::StartedGameFixture {
 protected:
  // Hero ids start at 1 and the list at 0, so hero 1 is entry 0; an id of 0 would index outside
  // the list.
  static int Level(int id) { return GameManager::ins->Heroes()[static_cast<std::size_t>(id - 1)].level; }
  // Looks at the whole chain of parents, so an active button on a hidden screen does not count as
  // shown. A missing component counts as not shown.
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
};

TEST_F(BetweenMatchesFlowTest, LevelUpForCoinsUntilRefusedThenForGemsToTheLastLevel) {
  const HeroData& table = ControlGame::ins->heroData;
  int coins = 0;
  // Entry level - 1 is the price of leaving that level, so levels 1 to 9 pay for nine level-ups
  // and end at level 10.
  for (int level = 1; level <= 9; ++level) coins += table.coinToUpgrade[static_cast<std::size_t>(level - 1)];
  GameManager::ins->SetCoin(coins + table.coinToUpgrade[9] - 1);  // ten levels' worth, one coin short
  int gems = 0;
  // Covers the levels from 10 up to the last but one, exactly, so the gems must run out at the
  // last level.
  for (int level = 10; level < UICharacter::kMaxLevel; ++level) gems += table.gemToUpgrade[static_cast<std::size_t>(level - 1)];
  GameManager::ins->SetGem(gems);
  Press("CharacterTab");
  UICharacter* screen = UIMainMenu::ins->change->character;
  ASSERT_TRUE(Shown(screen));
  // Nine of the ten presses succeed. The tenth finds one coin too few and must leave both the
  // level and the remaining coins as they are.
  for (int i = 0; i < 10; ++i) Press("UpgradeCoin");
  EXPECT_EQ(Level(1), 10) << "the tenth level up is refused";
  EXPECT_EQ(GameManager::ins->Coin(), table.coinToUpgrade[9] - 1);
  EXPECT_EQ(screen->levelHeroText->text, "Level 10");
  for (int level = 10; level < UICharacter::kMaxLevel; ++level) Press("UpgradeGem");
  EXPECT_EQ(Level(1), UICharacter::kMaxLevel);
  EXPECT_EQ(GameManager::ins->Gem(), 0);
  EXPECT_TRUE(Shown(screen->maxLevel));
  EXPECT_FALSE(Shown(screen->upCoinBtn));
  // Gems are handed out again so that the refusal can come only from the level limit and not from
  // an empty purse.
  GameManager::ins->SetGem(1000);
  Press("UpgradeGem");  // still on screen, refusing
  EXPECT_EQ(Level(1), UICharacter::kMaxLevel);
  EXPECT_EQ(GameManager::ins->Gem(), 1000);
}

TEST_F(BetweenMatchesFlowTest, BuyHeroesAndItemsEquipOneAndFindItInTheNextMatch) {
  const HeroInfor& omrik = *ControlGame::ins->heroData.Find(2);
  const HeroInfor& corvel = *ControlGame::ins->heroData.Find(3);
  // Items are indexed by their own number, unlike heroes: item 1 is entry 1, while hero 2 is entry
  // 1 of the hero list.
  const ItemInfo& sash = ControlGame::ins->itemData.itemData[1];
  const ItemInfo& scent = ControlGame::ins->itemData.itemData[2];
  const int upgrade = ControlGame::ins->heroData.coinToUpgrade[0];
  // Pays for hero 2, one sash, three scents and one level-up, with nothing over. Hero 3 is paid
  // for in gems alone.
  GameManager::ins->SetCoin(omrik.coinBuy + sash.coin + 3 * scent.coin + upgrade);
  GameManager::ins->SetGem(corvel.gemBuy);

  Press("Shop");
  Press("HeroTab");
  Press("HeroCoin2");
  Press("BuyHeroCoin");
  EXPECT_FALSE(GameManager::ins->Heroes()[1].locked);
  // The panel stays open after the purchase, so each hero needs its own press on the close button
  // before the next can be chosen.
  EXPECT_TRUE(Shown(UIMainMenu::ins->shop->buyHero));
  Press("BuyHeroClose");
  Press("HeroGem3");
  Press("BuyHeroGem");
  EXPECT_FALSE(GameManager::ins->Heroes()[2].locked);
  EXPECT_EQ(UIMainMenu::ins->shop->buyHero->heroID, 3);
  Press("BuyHeroClose");

  Press("ItemTab");
  Press("ItemCoin1");
  Press("ItemOffer2");
  // The offer starts at one piece, so two presses on plus make three.
  Press("ItemPlus");
  Press("ItemPlus");
  Press("BuyItemCoin");
  EXPECT_EQ(GameManager::ins->Items()[1].number, 1);
  EXPECT_EQ(GameManager::ins->Items()[2].number, 3);
  // What is left is exactly the price of the first level-up, which is spent further on.
  EXPECT_EQ(GameManager::ins->Coin(), upgrade);
  EXPECT_EQ(GameManager::ins->Gem(), 0);

  Press("ShopBack");
  Press("CharacterTab");
  Press("ChangeHeroOpen");
  UICharacter* screen = UIMainMenu::ins->change->character;
  for (const ControlChangeHero* row : screen->changeHero->heroes) {
    // Only owned heroes offer the change button: hero 1 from the start and heroes 2 and 3 bought
    // above.
    EXPECT_EQ(Shown(row->changeButton), row->heroID <= 3) << row->heroID;
  }
  Press("ChangeHero3");
  EXPECT_EQ(GameManager::ins->HeroID(), 3);
  Press("UpgradeCoin");
  // The level-up must go to the hero just chosen, not to the one that was current when the screen
  // opened.
  EXPECT_EQ(Level(3), 2);
  EXPECT_EQ(GameManager::ins->Coin(), 0);
  Press("ItemSlot2");
  Press("EquipItem");
  EXPECT_EQ(GameManager::ins->ItemID(), 2);

  Press("HubBack");
  Press("Campaign");
  Press("Level1");
  Press("CampaignFight");
  // The match does not appear in the same frame as the press, so up to 120 frames, two seconds,
  // are allowed before the check fails.
  for (int i = 0; i < 120 && !Shown(UI::ins->ingame); ++i) Step();
  ASSERT_TRUE(Shown(UI::ins->ingame));
  engine::Button* itemButton = UI::ins->ingame->itemBtn;
  ASSERT_TRUE(Shown(itemButton));
  EXPECT_EQ(itemButton->GetComponent<engine::Image>()->sprite, scent.image);
  // The bought hero fights at its new level.
  ASSERT_NE(ControlGame::ins->player, nullptr);
  // Entry 1 of the levels is level 2, the level paid for before the match.
  EXPECT_EQ(ControlGame::ins->player->damage, corvel.levels[1].damage);
  EXPECT_EQ(ControlGame::ins->player->hp, corvel.levels[1].health);
}

TEST_F(BetweenMatchesFlowTest, ADayOfOnlineRewardsAndTheNextDayStartsAgain) {
  Press("OnlineRewardTab");
  UIOnlineReward* screen = UIMainMenu::ins->change->onlineReward;
  int paid = 0;
  for (int claim = 0; claim < UIOnlineReward::kRewardsADay; ++claim) {
    SCOPED_TRACE(claim);
    // Click reports whether the button could be used, so a refusal can be the expected result
    // here.
    EXPECT_FALSE(Click("ClaimOnline")) << "nothing to claim while the countdown runs";
    // The countdown moves with the frames, so a full one takes 300 * 60 = 18000 steps. Each claim
    // starts the next countdown, which is why the loop waits again every time.
    Step(UIOnlineReward::kCountSeconds * kFramesASecond);
    Press("ClaimOnline");
    ++paid;
  }
  EXPECT_EQ(GameManager::ins->OnlineReward(), paid);
  // Waits out one more full countdown, so the refusal that follows comes from the day's limit and
  // not from time still to run.
  Step(UIOnlineReward::kCountSeconds * kFramesASecond);
  EXPECT_FALSE(Click("ClaimOnline")) << "the day is done";

  // The next day's start resets the day: a new countdown and the first reward to come.
  engine::Clock::SetToday(engine::Date{2026, 12, 27});
  // Moving the clock does not reset anything by itself: this call notices the new day and sets the
  // claimed rewards back to 0, and the next one starts the countdown.
  GameManager::ins->FirstTimePlayer();
  ControlGame::ins->StartCount();
  EXPECT_EQ(GameManager::ins->OnlineReward(), 0);
  EXPECT_EQ(GameManager::ins->CountOnline().totalSeconds, UIOnlineReward::kCountSeconds);
  // Shows the screen again so that its label is filled from the new countdown: 300 seconds read as
  // 05:00.
  screen->Show(true);
  EXPECT_EQ(screen->time[0]->text, "05:00");
  Step(UIOnlineReward::kCountSeconds * kFramesASecond);
  const int coinsBefore = GameManager::ins->Coin();
  Press("ClaimOnline");
  // The gain must equal the first entry of the reward table, which shows that the new day begins
  // at the first reward instead of carrying on from the last.
  EXPECT_EQ(GameManager::ins->Coin(), coinsBefore + ControlGame::ins->onlineData.onlineData[0].value);
}

}  // namespace
