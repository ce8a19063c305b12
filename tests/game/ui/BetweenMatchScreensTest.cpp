// Pictures of the hero screen, the hero and item shops, the online reward, the calendars, the
// random reward and the quest and achievement lists, at the reference
// shape and at a 19.5:9 phone's, written to the build folder to be looked at.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/UI7DaysReward.hpp"
#include "game/ui/UIBuyHero.hpp"
#include "game/ui/UIBuyHero2.hpp"
#include "game/ui/UIBuyItem.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UIChangeHero.hpp"
#include "game/ui/UICharacter.hpp"
#include "game/ui/UIHero.hpp"
#include "game/ui/UIItem.hpp"
#include "game/ui/UIOnlineReward.hpp"
#include "game/ui/UIPack.hpp"
#include "game/ui/UIRandomReward.hpp"
#include "game/ui/UIShop.hpp"
#include "tests/game/core/screen/ModeScreenFixture.hpp"

using namespace game;

namespace {

class BetweenMatchScreensTest : public gametest::ModeScreenFixture {
 protected:
  void OpenCharacter() {
    menu->Change(static_cast<int>(MainMenuField::Change));
    menu->change->ChangeField(static_cast<int>(Change::Character));
    Step();
  }
  void OpenShop(ShopField tab) {
    menu->Change(static_cast<int>(MainMenuField::Shop));
    menu->shop->Change(static_cast<int>(tab));
    Step();
  }
  // Sets the save up, then opens the hub panel and lets its rows arrive.
  void OpenHubPanel(Change field, const std::function<void()>& setUp) {
    setUp();
    menu->Change(static_cast<int>(MainMenuField::Change));
    menu->change->ChangeField(static_cast<int>(field));
    Step(90);
  }
  void OpenOnline(int claimed, long long secondsLeft) {
    GameManager::ins->SetOnlineReward(claimed);
    GameManager::ins->SetCountOnline(TimeSpan::FromSeconds(secondsLeft));
    menu->Change(static_cast<int>(MainMenuField::Change));
    menu->change->ChangeField(static_cast<int>(Change::OnlineReward));
    Step(30);  // the rows' reveal
  }
};

TEST_F(BetweenMatchScreensTest, EveryNewPanelAtBothShapes) {
  GameManager* gm = GameManager::ins;
  auto items = gm->Items();
  for (std::size_t i = 0; i < items.size(); ++i) items[i].number = static_cast<int>(i % 4) * 3;
  gm->SetItems(items);
  gm->SetItemID(1);
  auto heroes = gm->Heroes();
  heroes[2].locked = false;
  heroes[2].level = 1;
  gm->SetHeroes(heroes);
  struct Panel {
    const char* name;
    std::function<void()> open;
  } panels[] = {
      {"hero_screen", [&] { OpenCharacter(); }},
      {"hero_screen_item", [&] {
         OpenCharacter();
         ASSERT_TRUE(Click("ItemSlot1"));
       }},
      {"hero_screen_skill", [&] {
         OpenCharacter();
         ASSERT_TRUE(Click("Skill2"));
       }},
      {"hero_screen_level_up", [&] {
         gm->SetCoin(1000);
         OpenCharacter();
         ASSERT_TRUE(Click("UpgradeCoin"));
         Step(8);
         auto list = gm->Heroes();
         list[0].level = 1;
         gm->SetHeroes(list);
       }},
      {"hero_chooser", [&] {
         OpenCharacter();
         ASSERT_TRUE(Click("ChangeHeroOpen"));
       }},
      {"hero_screen_max_level", [&] {
         auto list = gm->Heroes();
         list[0].level = UICharacter::kMaxLevel;
         gm->SetHeroes(list);
         OpenCharacter();
         list[0].level = 1;
         gm->SetHeroes(list);
       }},
      {"shop_heroes", [&] { OpenShop(ShopField::Hero); }},
      {"shop_hero_confirm", [&] {
         OpenShop(ShopField::Hero);
         ASSERT_TRUE(Click("HeroCoin12"));
       }},
      {"shop_hero_celebration", [&] {
         OpenShop(ShopField::Hero);
         menu->shop->buyHero->heroID = 4;
         menu->shop->buyHero->Show(true);
         Step(12);
       }},
      {"shop_items", [&] { OpenShop(ShopField::Item); }},
      {"shop_item_panel", [&] {
         OpenShop(ShopField::Item);
         ASSERT_TRUE(Click("ItemOffer10"));
         ASSERT_TRUE(Click("ItemPlus"));
         ASSERT_TRUE(Click("ItemPlus"));
       }},
      {"online_reward", [&] { OpenOnline(2, 90); }},
      {"online_reward_ready", [&] { OpenOnline(1, 0); }},
      {"online_reward_day_done", [&] { OpenOnline(UIOnlineReward::kRewardsADay, 300); }},
      {"calendar", [&] { OpenHubPanel(Change::DailyReward, [&] {
         gm->SetDailyReward(12);
         gm->SetTimeLastDailyReward(engine::Clock::Today().AddDays(-1));
       }); }},
      {"calendar_claimed_today", [&] { OpenHubPanel(Change::DailyReward, [&] {
         gm->SetDailyReward(13);
         gm->SetTimeLastDailyReward(engine::Clock::Today());
       }); }},
      {"first_week", [&] {
         gm->SetFirstTimeReward(2);
         gm->SetTimeLast7DaysReward(engine::Clock::Today().AddDays(-1));
         menu->Change(static_cast<int>(MainMenuField::Change));
         menu->daysReward->Show(true);
         Step(6);
       }},
      {"first_week_claimed", [&] {
         ASSERT_TRUE(Click("ClaimFirstWeek"));
         Step(10);
       }},
      {"shop_pack", [&] {
         ASSERT_TRUE(Click("DaysRewardBack"));
         menu->shop->item->buyItem->Show(false);  // left open by the item shop's picture
         gm->SetRandomReward(0);
         OpenShop(ShopField::Pack);
       }},
      {"random_reward", [&] {
         OpenShop(ShopField::Pack);
         menu->shop->pack->rewardInfo = ControlGame::ins->randomRewardData.randomRewardData[17];
         menu->shop->pack->randomReward->Show(true);
         Step(12);
       }},
      {"daily_quests", [&] { OpenHubPanel(Change::DailyQuest, [&] {
         auto quests = gm->Quests();
         quests[0].value = quests.size() > 0 ? ControlGame::ins->questData.questData[0].number : 0;
         quests[1].value = 1;
         quests[3].value = ControlGame::ins->questData.questData[3].number;
         quests[3].isClaimed = true;
         quests[5].value = 3120;
         gm->SetQuests(quests);
       }); }},
      {"achievements", [&] { OpenHubPanel(Change::Achievement, [&] {
         auto list = gm->Achievements();
         list[0].value = 42;
         list[1].value = 1;
         list[2].value = 1;
         list[2].isClaimed = true;
         gm->SetAchievements(list);
       }); }},
  };
  for (const char* shape : {"", "_phone"}) {
    if (std::string(shape) == "_phone") UsePhoneScreen();
    for (const Panel& p : panels) {
      p.open();
      Step();
      Shot(std::string(p.name) + shape);
    }
  }
}

}  // namespace
