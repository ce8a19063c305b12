// The main menu's navigation: what each move shows and hides, the home panel, the switches, the
// coin offers and the settings pop-in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UISystem.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UICampaign.hpp"
#include "game/core/screen/UIPopupCampaign.hpp"
#include "game/core/screen/UISurvival.hpp"
#include "game/core/screen/UITournament.hpp"
#include "game/core/sound/SoundManager.hpp"
#include "game/ui/UIBuyHero.hpp"
#include "game/ui/UIBuyHero2.hpp"
#include "game/ui/UIRandomReward.hpp"
#include "game/ui/UI7DaysReward.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UICounterList.hpp"
#include "game/ui/UIDailyReward.hpp"
#include "game/ui/UIPack.hpp"
#include "game/ui/UICharacter.hpp"
#include "game/ui/UICoin.hpp"
#include "game/ui/UIGeneral.hpp"
#include "game/ui/UIHero.hpp"
#include "game/ui/UIHome.hpp"
#include "game/ui/UIItem.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UIOnlineReward.hpp"
#include "game/ui/UISetting.hpp"
#include "game/ui/UIShop.hpp"
#include "tests/game/support/MainMenuFixture.hpp"

using namespace game;

namespace {

// Taking a plain Component lets panels of different types share one check. Null counts as hidden,
// so a false result does not prove that the panel exists.
bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

using MainMenuTest = gametest::MainMenuFixture;

// The menu is first left in a mixed state, with the tournament open and the shop shown directly on
// top, so that returning has something to hide by both routes.
TEST_F(MainMenuTest, ShowingTheMenuLeavesTheBarAndTheHomePanel) {
  menu->Change(static_cast<int>(MainMenuField::Tournament));
  menu->shop->Show(true);
  UI::ins->Change(0);
  EXPECT_TRUE(Shown(menu->general));
  EXPECT_TRUE(Shown(menu->change));
  EXPECT_TRUE(Shown(menu->change->home));
  // A braced list in a range-for needs one element type, hence the casts from the different panel
  // classes to their common base.
  for (const engine::Component* hidden : {static_cast<const engine::Component*>(menu->campaign),
                                          static_cast<const engine::Component*>(menu->survival),
                                          static_cast<const engine::Component*>(menu->tournament),
                                          static_cast<const engine::Component*>(menu->shop),
                                          static_cast<const engine::Component*>(menu->daysReward)}) {
    EXPECT_FALSE(Shown(hidden));
  }
  EXPECT_EQ(SoundManager::ins->music->clip, ControlGame::ins->mainMusic);
  EXPECT_FLOAT_EQ(SoundManager::ins->music->volume, 1.0f);
  Step();
  Shot("main_menu");
}

// The shop is opened in two ways: as a page, which starts on the packs, and through the bar's coin
// shortcut, which must switch the tab even though the shop is already open.
TEST_F(MainMenuTest, ShopOpensOnPacksAndTheBarShortcutsPickTheirTab) {
  menu->Change(static_cast<int>(MainMenuField::Shop));
  // The hub makes way for the shop instead of staying active behind it.
  EXPECT_FALSE(Shown(menu->change));
  EXPECT_TRUE(Shown(menu->shop->pack));
  EXPECT_FALSE(Shown(menu->shop->buyHero));
  menu->general->ShowCoin();
  EXPECT_TRUE(Shown(menu->shop->coin));
  EXPECT_FALSE(Shown(menu->shop->pack));
  EXPECT_FALSE(Shown(menu->shop->hero));
  EXPECT_FALSE(Shown(menu->shop->item));
}

TEST_F(MainMenuTest, HubOpensOnePanelAndItsBackControlOnlyAwayFromHome) {
  UIChange* hub = menu->change;
  // The order must match the field numbers passed to ChangeField, because the loop expects
  // panels[i] to be the one shown for field i.
  const ControlUI* panels[] = {hub->home, hub->character, hub->dailyQuest, hub->onlineReward, hub->dailyReward,
                               hub->achievement};
  for (int field = 0; field < 6; ++field) {
    hub->ChangeField(field);
    EXPECT_EQ(hub->back->activeSelf(), field != 0) << field;
    // All six panels are checked for every field, so a panel left open by the previous step is
    // caught as well as one that fails to open.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(panels[i]), i == field) << field << " " << i;
  }
  hub->ChangeField(0);
  hub->Show(false);
  // The avatar's own flag is read, so hiding the parent is not enough: the hub has to switch the
  // avatar off itself.
  EXPECT_FALSE(hub->home->heroAvatar->gameObject()->activeSelf());
}

TEST_F(MainMenuTest, HomePanelShowsTheSelectedHeroAndTheFirstWeekWhileItRuns) {
  auto heroes = GameManager::ins->Heroes();
  // Entry 0 is hero 1, the one selected here, so its level must reach the panel's text.
  heroes[0].level = 12;
  GameManager::ins->SetHeroes(heroes);
  struct Case {
    int claimed;
    // Seven claims complete the week. The value 6 is the last one that still shows the reward, and
    // 7 is the first that hides it.
    bool rewardShown;
  } cases[] = {{0, true}, {6, true}, {7, false}};
  for (const Case& c : cases) {
    GameManager::ins->SetFirstTimeReward(c.claimed);
    // The panel is shown again for each row so that it picks up the new claim count.
    menu->change->home->Show(true);
    EXPECT_EQ(menu->change->home->reward->activeSelf(), c.rewardShown) << c.claimed;
  }
  EXPECT_EQ(menu->change->home->heroLevel->text, "Level 12");
  EXPECT_EQ(menu->change->home->heroName->text, ControlGame::ins->heroData.heroData[0].heroName);
  menu->change->home->Show(false);
  EXPECT_FALSE(menu->change->home->heroName->gameObject()->activeSelf());
}

// The test expects the music to be on at the start: the first switch must store 0 and the second
// must bring back the `musicOn` icon and store 1.
TEST_F(MainMenuTest, MusicSwitchTwiceLeavesItAsItWasWithTheIconMatching) {
  UISetting* setting = menu->setting;
  setting->Show(true);
  const bool before = SoundManager::ins->MusicOn();
  // The same argument is passed both times, so it is the current state that decides the direction,
  // not the argument.
  setting->TurnOnOffMusic(0);
  EXPECT_NE(SoundManager::ins->MusicOn(), before);
  // The icon is compared with what SoundManager reports, so the picture and the sound cannot drift
  // apart unnoticed.
  EXPECT_EQ(setting->music->sprite, SoundManager::ins->MusicOn() ? setting->musicOn : setting->musicOff);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundManager::kMusicKey), 0);
  setting->TurnOnOffMusic(0);
  EXPECT_EQ(SoundManager::ins->MusicOn(), before);
  EXPECT_EQ(setting->music->sprite, setting->musicOn);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(SoundManager::kMusicKey), 1);
}

// The same offer is tried with one gem too few and then with the exact price, so both sides of the
// limit are covered.
TEST_F(MainMenuTest, CoinOfferNeedsEnoughGemsAndTradesThemForCoins) {
  ASSERT_FALSE(menu->shop->coin->coins.empty());
  ControlCoinShop* offer = menu->shop->coin->coins[0];
  // UpdateGem adds to the balance. The wallet starts empty, so it now holds cost - 1, and the
  // later UpdateGem(1) brings it to exactly the cost.
  ControlGame::ins->UpdateGem(offer->cost - 1);
  offer->Buy();
  // A refused purchase must leave both wallets untouched: no gems taken and no coins given.
  EXPECT_EQ(GameManager::ins->Gem(), offer->cost - 1);
  EXPECT_EQ(GameManager::ins->Coin(), 0);
  ControlGame::ins->UpdateGem(1);
  offer->Buy();
  EXPECT_EQ(GameManager::ins->Gem(), 0);
  EXPECT_EQ(GameManager::ins->Coin(), offer->value);
  // Nothing here asks the bar to refresh, so the purchase has to update its text itself.
  EXPECT_EQ(menu->general->coinText->text, std::to_string(offer->value));
}

// A pop-in that took the current size as its full size would shrink whenever it was restarted. Cut
// short at 0.85, for example, it would start again from 0.595 and never get back to 1.
TEST_F(MainMenuTest, SettingsPopInStartsFromItsOwnSizeEvenWhenCutShort) {
  UISetting* setting = menu->setting;
  setting->Show(true);
  engine::Transform& body = setting->setting->transform();
  for (int attempt = 0; attempt < 2; ++attempt) {
    setting->Anim();
    EXPECT_NEAR(body.localScale.x, 0.7f, 1e-5);
    Step(3);  // the second round cuts the first one short
  }
  // With the three steps taken in the loop, this makes ten since the last start, enough for the
  // pop-in to reach full size.
  Step(7);
  EXPECT_NEAR(body.localScale.x, 1.0f, 1e-5);
  EXPECT_NEAR(body.localScale.y, 1.0f, 1e-5);
}

}  // namespace

TEST_F(MainMenuTest, ASixDigitBalanceStaysBetweenItsPictureAndItsShortcutAtEveryShape) {
  GameManager::ins->SetCoin(999999);
  GameManager::ins->SetGem(99999);
  // SetCoin and SetGem change only the saved wallet, so the bar is told to read it again before
  // its texts are checked.
  menu->general->UpdateInformation();
  const engine::Transform& bar = menu->general->transform();
  // The child's position is added to its own rectangle, which puts all the results in the bar's
  // coordinates so that they can be compared. A missing name is reported with ADD_FAILURE, because
  // the ASSERT macros cannot be used in a lambda that returns a value.
  const auto rectOf = [&bar](const std::string& name) {
    for (const engine::Transform* child : bar.children()) {
      if (child->gameObject()->name != name) continue;
      engine::Rect r = engine::RectTransform::LocalRectOf(*child->gameObject());
      r.x += child->localPosition.x;
      r.y += child->localPosition.y;
      return r;
    }
    ADD_FAILURE() << "no " << name;
    return engine::Rect{};
  };
  for (const char* currency : {"Coin", "Gem"}) {
    SCOPED_TRACE(currency);
    // The names are built from the currency: for "Coin" they are CoinBox, CoinIcon, Coin and
    // AddCoin.
    const engine::Rect box = rectOf(std::string(currency) + "Box");
    const engine::Rect icon = rectOf(std::string(currency) + "Icon");
    const engine::Rect amount = rectOf(currency);
    const engine::Rect add = rectOf(std::string("Add") + currency);
    // Only the horizontal extent is compared, as the amount grows sideways with its digits.
    for (const engine::Rect& inside : {icon, amount, add}) {
      EXPECT_GE(inside.x, box.x);
      EXPECT_LE(inside.xMax(), box.xMax());
    }
    // From left to right the order must be icon, amount, + button; they may touch but not overlap.
    EXPECT_LE(icon.xMax(), amount.x);
    EXPECT_LE(amount.xMax(), add.x) << "the amount never runs under the + button";
  }
  EXPECT_LE(rectOf("CoinBox").xMax(), rectOf("GemBox").x);
  EXPECT_EQ(menu->general->coinText->text, "999999");
  EXPECT_EQ(menu->general->gemText->text, "99999");
  // The bar stays on the screen at the widest and the narrowest shapes.
  for (const int width : {kPhoneWidth, 960}) {
    engine::RenderOptions options;
    options.width = width;
    options.height = kPhoneHeight;
    // Adding a render system with other options is how the test changes the screen's shape. The
    // steps after it let the layout follow before positions on the screen are read.
    engine->AddSystem(std::make_unique<engine::RenderSystem>(options));
    Step(2);
    for (const char* add : {"AddCoin", "AddGem"}) {
      const engine::Button* button = engine::UISystem::FindButton(add);
      ASSERT_NE(button, nullptr);
      constexpr float kHalfButton = 22;  // pixels, at most: the canvas is never drawn larger than 720 high here
      // The centre plus half a button gives the right edge. On the 960 pixel screen the centre may
      // therefore lie at 938 at most.
      EXPECT_LE(engine::UISystem::ScreenCentre(*button).x + kHalfButton, static_cast<float>(width))
          << add << " at " << width;
    }
    Shot(width == kPhoneWidth ? "currency_bar_phone" : "currency_bar_4x3");
  }
}

// Escape on the desktop, a phone's back button: what the key closes from each page.
TEST_F(MainMenuTest, TheBackKeyClosesThePageOnTopAsItsBackDoesAndLeavesTheHubAlone) {
  // Every case starts from the hub's home panel, so a page left open by the case before does not
  // decide the next result.
  const auto hub = [this] {
    menu->Change(static_cast<int>(MainMenuField::Change));
    menu->change->ChangeField(static_cast<int>(Change::Home));
    Step();
  };
  // `before` guards `after`: without it, a page that never opened would pass as one that the key
  // closed.
  struct Case {
    const char* name;
    std::function<void()> open;
    std::function<bool()> before, after;  // what shows with the page up, and once the key closed it
  } cases[] = {
      {"the hub's home: nothing", [] {}, [this] { return Shown(menu->change->home); },
       [this] { return Shown(menu->change->home) && Shown(menu->change) && !Shown(menu->shop); }},
      {"a hub panel: back to the home panel",
       [this] { menu->change->ChangeField(static_cast<int>(Change::DailyReward)); },
       [this] { return Shown(menu->change->dailyReward); },
       [this] { return Shown(menu->change->home) && !Shown(menu->change->dailyReward); }},
      {"the shop: back to the hub", [this] { menu->Change(static_cast<int>(MainMenuField::Shop)); },
       [this] { return Shown(menu->shop); }, [this] { return !Shown(menu->shop) && Shown(menu->change->home); }},
      {"a dialog over the shop: the dialog alone",
       [this] {
         // The dialog belongs to the shop's hero tab, so the shop and the tab are opened first.
         // The key must then close the dialog alone and leave the tab showing.
         menu->Change(static_cast<int>(MainMenuField::Shop));
         menu->shop->Change(static_cast<int>(ShopField::Hero));
         menu->shop->hero->ShowBuy(4);
       },
       [this] { return Shown(menu->shop->hero->buyHero2); },
       [this] { return !Shown(menu->shop->hero->buyHero2) && Shown(menu->shop->hero); }},
      {"a popup over the hero screen: the popup alone",
       [this] {
         menu->change->ChangeField(static_cast<int>(Change::Character));
         // The hero screen gets a step of its own before the press, so that its buttons are in
         // place when Skill1 is looked up.
         Step();
         // ASSERT_TRUE inside a lambda leaves only the lambda. If the press fails, it is the check
         // of `before` in the loop that ends the test.
         ASSERT_TRUE(Click("Skill1"));
       },
       [this] { return Shown(menu->change->character->skill); },
       [this] { return !Shown(menu->change->character->skill) && Shown(menu->change->character); }},
      {"the level popup: the popup alone",
       [this] {
         menu->Change(static_cast<int>(MainMenuField::Campaign));
         Step();
         // The press goes through the level's own button, so the popup opens as it would for a
         // player, and the campaign page must remain once it closes.
         ASSERT_TRUE(Click("Level1"));
       },
       [this] { return Shown(menu->campaign->popupCampaign); },
       [this] { return !Shown(menu->campaign->popupCampaign) && Shown(menu->campaign); }},
      {"the survival screen: back to the hub", [this] { menu->Change(static_cast<int>(MainMenuField::Survival)); },
       [this] { return Shown(menu->survival); }, [this] { return !Shown(menu->survival) && Shown(menu->change); }},
      {"the settings", [this] { menu->setting->Show(true); }, [this] { return Shown(menu->setting); },
       [this] { return !Shown(menu->setting); }},
      {"the first week", [this] { ASSERT_TRUE(Click("FirstWeekReward")); },
       [this] { return Shown(menu->daysReward); },
       [this] { return !Shown(menu->daysReward) && Shown(menu->change->home); }},
      {"a reward on offer: nothing, it is claimed",
       [this] {
         menu->Change(static_cast<int>(MainMenuField::Shop));
         // The reward is filled in before the popup is shown, so there is something on offer. The
         // key must not dismiss it, which is why `after` expects the popup to be still open.
         menu->shop->pack->rewardInfo = ControlGame::ins->randomRewardData.randomRewardData[0];
         menu->shop->pack->randomReward->Show(true);
       },
       [this] { return Shown(menu->shop->pack->randomReward); },
       [this] { return Shown(menu->shop->pack->randomReward) && Shown(menu->shop); }},
  };
  // Both keys go through the full list, as each has to behave the same on every page.
  for (const engine::KeyCode key : {engine::KeyCode::Escape, engine::KeyCode::Back}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (key == engine::KeyCode::Back ? " (back button)" : " (Escape)"));
      hub();
      c.open();
      // The page gets one step to settle before the key is pressed; `before` is checked at that
      // same point.
      Step();
      ASSERT_TRUE(c.before());
      PressKey(key);
      EXPECT_TRUE(c.after());
    }
  }
}

TEST_F(MainMenuTest, TheHubTheSettingsAndTheCoinShopAtThePhoneShapeAndAtFourToThree) {
  // 19.5 : 9: the menus cover the whole screen, the panels hide what is under them.
  UsePhoneScreen();
  EXPECT_TRUE(Shown(menu->change->home));
  EXPECT_EQ(menu->change->home->heroName->text, ControlGame::ins->heroData.Find(1)->heroName);
  Shot("main_menu_phone");
  menu->setting->Show(true);
  menu->setting->TurnOnOffMusic(0);
  // The steps let the settings page finish its opening, so the picture shows it at full size.
  Step(10);
  EXPECT_TRUE(Shown(menu->setting));
  EXPECT_EQ(menu->setting->music->sprite, menu->setting->musicOff);
  Shot("settings_music_off_phone");
  // A second switch turns the music back on, so the rest of the test runs with the setting it
  // started with.
  menu->setting->TurnOnOffMusic(0);
  menu->setting->Show(false);
  // The shop is not opened first here: the bar's shortcut alone has to bring up both the shop and
  // its coin tab.
  menu->general->ShowCoin();
  Step();
  EXPECT_TRUE(Shown(menu->shop->coin));
  // The tabs are indexed by ShopField. The colour is checked as well as the panel, so the
  // highlighted tab must be the one that is open.
  EXPECT_EQ(menu->shop->tabs[static_cast<std::size_t>(ShopField::Coin)]->GetComponent<engine::Image>()->color,
            UIShop::kTabOpen);
  Shot("coin_shop_phone");
  // And 4:3, taller than the layout: the menus reach the top and the bottom.
  engine::RenderOptions options;
  // 960 by 720 is 4:3.
  options.width = 960;
  options.height = kPhoneHeight;
  engine->AddSystem(std::make_unique<engine::RenderSystem>(options));
  Step();
  // Changing the shape must not close or reset the page, so the coin tab is still expected without
  // opening it again.
  EXPECT_TRUE(Shown(menu->shop->coin));
  Shot("coin_shop_4x3");
}
