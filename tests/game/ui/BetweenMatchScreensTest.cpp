// Pictures of the hero screen, the hero and item shops and the online reward, at the reference
// shape and at a 19.5:9 phone's, written to the build folder to be looked at.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/UIBuyHero.hpp"
#include "game/ui/UIBuyHero2.hpp"
#include "game/ui/UIBuyItem.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UIChangeHero.hpp"
#include "game/ui/UICharacter.hpp"
#include "game/ui/UIHero.hpp"
#include "game/ui/UIItem.hpp"
#include "game/ui/UIOnlineReward.hpp"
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
