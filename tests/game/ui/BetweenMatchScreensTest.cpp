// Pictures of the hero screen, the hero and item shops and the online reward, at the reference
// shape and at a 19.5:9 phone's, written to the build folder to be looked at, each checked for
// what it shows. (The calendars, the lists, the chooser and the shop's tabs and reward are
// pictured by their own tests.)
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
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
  // Both stored values are set before StartCount, and the panel opens last, so it shows the new
  // state. OpenOnline(2, 90) means two rewards are claimed and the third has 90 seconds to go.
  void OpenOnline(int claimed, long long secondsLeft) {
    GameManager::ins->SetOnlineReward(claimed);
    GameManager::ins->SetCountOnline(TimeSpan::FromSeconds(secondsLeft));
    ControlGame::ins->StartCount();  // one countdown, from this count, as after a claim
    menu->Change(static_cast<int>(MainMenuField::Change));
    menu->change->ChangeField(static_cast<int>(Change::OnlineReward));
    Step(30);  // the rows' reveal
  }
};

// All panels run in one game on one save, in array order and then again at the phone shape, so a
// panel that changes the save has to put back whatever a later check or the second pass depends
// on.
TEST_F(BetweenMatchScreensTest, EachPanelAtBothShapesShowsWhatItIsOpenedFor) {
  GameManager* gm = GameManager::ins;
  auto items = gm->Items();
  // Counts run 0, 3, 6, 9 and repeat, which gives the screens both empty and stocked items; item
  // 1, equipped below, has 3.
  for (std::size_t i = 0; i < items.size(); ++i) items[i].number = static_cast<int>(i % 4) * 3;
  gm->SetItems(items);
  gm->SetItemID(1);
  auto heroes = gm->Heroes();
  // Slot 2 holds hero 3, since ids start at 1 and slots at 0; the hero shop check counts heroes 1
  // and 3 as owned because of this.
  heroes[2].locked = false;
  heroes[2].level = 1;
  gm->SetHeroes(heroes);
  const auto heroName = [](int id) { return ControlGame::ins->heroData.Find(id)->heroName; };
  UICharacter* hero = menu->change->character;
  UIOnlineReward* online = menu->change->onlineReward;
  // Each panel: how it is opened, then what it must show.
  struct Panel {
    const char* name;
    std::function<void()> open;
    std::function<void()> check;
  } panels[] = {
      {"hero_screen", [&] { OpenCharacter(); },
       [&] {
         EXPECT_TRUE(Shown(hero));
         EXPECT_EQ(hero->heroNameText->text, heroName(1));
         // In the second pass this also shows that the skill panel opened by hero_screen_skill in
         // the first pass has not stayed open.
         EXPECT_FALSE(Shown(hero->skill));
         EXPECT_TRUE(Shown(hero->itemUseImage)) << "the equipped item";
       }},
      {"hero_screen_item",
       [&] {
         OpenCharacter();
         // ASSERT leaves only this lambda, so after a failed click the loop still runs the check
         // and takes the picture.
         ASSERT_TRUE(Click("ItemSlot1"));
       },
       [&] {
         EXPECT_EQ(hero->itemName->text, ControlGame::ins->itemData.itemData[1].itemName);
         EXPECT_TRUE(Shown(hero->unequipBtn)) << "item 1 is the one equipped";
         EXPECT_FALSE(Shown(hero->equipBtn));
       }},
      {"hero_screen_skill",
       [&] {
         OpenCharacter();
         ASSERT_TRUE(Click("Skill2"));
       },
       [&] {
         EXPECT_TRUE(Shown(hero->skill));
         // Hero 1 is on screen and skill names are indexed from 0, so the Skill2 button matches
         // entry 1.
         EXPECT_EQ(hero->skillName->text, ControlGame::ins->skillImageData.Find(1)->skillName[1]);
       }},
      {"hero_screen_level_up",
       [&] {
         gm->SetCoin(1000);
         OpenCharacter();
         ASSERT_TRUE(Click("UpgradeCoin"));
         Step(8);
       },
       [&] {
         EXPECT_EQ(hero->levelHeroText->text, "Level 2");
         EXPECT_TRUE(Shown(hero->efx));
         // Hero 1 goes back to level 1 in the save, so the phone pass upgrades from 1 to 2 again
         // and meets the same text.
         auto list = gm->Heroes();
         list[0].level = 1;
         gm->SetHeroes(list);
       }},
      {"hero_screen_max_level",
       [&] {
         auto list = gm->Heroes();
         list[0].level = UICharacter::kMaxLevel;
         gm->SetHeroes(list);
         OpenCharacter();
         // The save is restored as soon as the screen is open, so the check relies on the panel
         // keeping what it read at opening.
         list[0].level = 1;
         gm->SetHeroes(list);
       },
       [&] {
         EXPECT_TRUE(Shown(hero->maxLevel));
         EXPECT_FALSE(Shown(hero->upCoinBtn));
       }},
      {"shop_heroes", [&] { OpenShop(ShopField::Hero); },
       [&] {
         for (const ControlHeroShop* row : menu->shop->hero->heroesInShop) {
           const bool owned = row->heroID == 1 || row->heroID == 3;
           EXPECT_EQ(Shown(row->checkImage), owned) << row->heroID;
           EXPECT_EQ(Shown(row->coinBtn), !owned) << row->heroID;
         }
       }},
      {"shop_hero_confirm",
       [&] {
         OpenShop(ShopField::Hero);
         ASSERT_TRUE(Click("HeroCoin12"));
       },
       [&] {
         EXPECT_TRUE(Shown(menu->shop->hero->buyHero2));
         EXPECT_EQ(menu->shop->hero->buyHero2->heroName->text, heroName(12));
       }},
      {"shop_hero_celebration",
       [&] {
         OpenShop(ShopField::Hero);
         // The celebration is shown directly, without a purchase, so hero 4 stays locked and the
         // phone pass still finds just heroes 1 and 3 owned.
         menu->shop->buyHero->heroID = 4;
         menu->shop->buyHero->Show(true);
         Step(12);
       },
       [&] {
         EXPECT_TRUE(Shown(menu->shop->buyHero));
         EXPECT_EQ(menu->shop->buyHero->heroName->text, heroName(4));
       }},
      {"shop_items", [&] { OpenShop(ShopField::Item); },
       [&] {
         EXPECT_TRUE(Shown(menu->shop->item));
         EXPECT_EQ(menu->shop->item->items.size(), ControlGame::ins->itemData.itemData.size());
       }},
      {"shop_item_panel",
       [&] {
         OpenShop(ShopField::Item);
         ASSERT_TRUE(Click("ItemOffer10"));
         // The amount starts at 1, so two presses give 3 and the price shown is three times the
         // item's coin price.
         ASSERT_TRUE(Click("ItemPlus"));
         ASSERT_TRUE(Click("ItemPlus"));
       },
       [&] {
         UIBuyItem* panel = menu->shop->item->buyItem;
         EXPECT_TRUE(Shown(panel));
         EXPECT_EQ(panel->value->text, "3");
         EXPECT_EQ(panel->buyCoin->text, std::to_string(3 * ControlGame::ins->itemData.Find(10)->coin));
         panel->Show(false);
       }},
      {"online_reward", [&] { OpenOnline(2, 90); },
       [&] {
         // With two claimed, index 2 is the reward being counted: 90 seconds read 01:30, while the
         // next one shows its full wait of five minutes.
         EXPECT_EQ(online->time[2]->text, "01:30");
         EXPECT_EQ(online->time[3]->text, "05:00");
         EXPECT_FALSE(Shown(online->claimButton));
       }},
      {"online_reward_ready", [&] { OpenOnline(1, 0); },
       [&] {
         // One claimed and no time left makes index 1 due, so the claim button appears.
         EXPECT_EQ(online->time[1]->text, "00:00");
         EXPECT_TRUE(Shown(online->claimButton));
       }},
      {"online_reward_day_done", [&] { OpenOnline(UIOnlineReward::kRewardsADay, 300); },
       [&] {
         // The claimed count equals the day's limit, so every reward is ticked and no claim is
         // offered.
         for (const engine::Image* check : online->checkImages) EXPECT_TRUE(Shown(check));
         EXPECT_FALSE(Shown(online->claimButton));
       }},
      {"shop_pack",
       [&] {
         gm->SetRandomReward(0);
         OpenShop(ShopField::Pack);
       },
       [&] {
         EXPECT_TRUE(Shown(menu->shop->pack));
         EXPECT_TRUE(menu->shop->pack->random->activeSelf());
       }},
  };
  // The phone shape comes second because nothing here switches back from it.
  for (const char* shape : {"", "_phone"}) {
    if (std::string(shape) == "_phone") UsePhoneScreen();
    for (const Panel& p : panels) {
      SCOPED_TRACE(std::string(p.name) + shape);
      p.open();
      // One more step after opening lets the last click or change reach the screen before the
      // check. Failed expectations do not stop the loop, so the picture is still taken.
      Step();
      p.check();
      Shot(std::string(p.name) + shape);
    }
  }
}

}  // namespace
