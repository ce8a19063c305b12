// A walk over every button of the hub, the home panel and the currency bar, pressed through the
// pointer as a player would: each opens its page, only that page takes presses while it shows,
// its BACK closes it, and the menu works again afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/core/screen/UI.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UIGeneral.hpp"
#include "game/ui/UIHome.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UIShop.hpp"
#include "tests/game/support/MainMenuFixture.hpp"

using namespace game;

namespace {

struct Walk {
  const char* opener;  // the button pressed
  const char* page;    // the page it opens
  const char* back;    // the button that closes the page
  bool coversBar;      // the page lies over the currency bar too
};

constexpr Walk kWalks[] = {
    // The hub's side bar.
    {"CharacterTab", "Character", "HubBack", false},
    {"DailyQuestTab", "DailyQuest", "HubBack", false},
    {"OnlineRewardTab", "OnlineReward", "HubBack", false},
    {"DailyRewardTab", "DailyReward", "HubBack", false},
    {"AchievementTab", "Achievement", "HubBack", false},
    // The home panel.
    {"Campaign", "Campaign", "CampaignBack", false},
    {"Survival", "Survival", "SurvivalBack", false},
    {"Tournament", "Tournament", "TournamentBack", false},
    {"Shop", "Shop", "ShopBack", false},
    {"Settings", "Setting", "SettingBack", true},
    {"FirstWeekReward", "DaysReward", "DaysRewardBack", false},
    // The currency bar.
    {"AddCoin", "Shop", "ShopBack", false},
    {"AddGem", "Shop", "ShopBack", false},
};

bool Inside(const engine::GameObject& o, const engine::GameObject* root) {
  for (const engine::Transform* t = &o.transform(); t != nullptr; t = t->parent()) {
    if (t->gameObject() == root) return true;
  }
  return false;
}

class MenuWalkTest : public gametest::MainMenuFixture {
 protected:
  void SetUp() override {
    MainMenuFixture::SetUp();
    bar = menu->general->gameObject();
  }

  // Every button a press could reach now, outside `page` (and outside the bar unless the page
  // covers it).
  [[nodiscard]] std::vector<engine::Button*> Others(const engine::GameObject* page, bool withBar) const {
    std::vector<engine::Button*> out;
    for (engine::Button* b : engine::Button::All()) {
      const engine::GameObject& o = *b->gameObject();
      if (!o.activeInHierarchy() || !b->interactable || Inside(o, page)) continue;
      if (!withBar && Inside(o, bar)) continue;
      out.push_back(b);
    }
    return out;
  }

  // Presses each button through the pointer; the names of those that reacted.
  std::vector<std::string> PressAll(const std::vector<engine::Button*>& buttons) {
    auto pressed = std::make_shared<std::vector<std::string>>();
    for (engine::Button* b : buttons) {
      std::string name = b->gameObject()->name;
      b->onDown.AddListener([pressed, name] { pressed->push_back(name); });
    }
    for (engine::Button* b : buttons) {
      engine::UISystem::Click(*b);
      Step();
    }
    for (engine::Button* b : buttons) b->onDown.RemoveAllListeners();
    return *pressed;
  }

  engine::GameObject* bar = nullptr;
};

TEST_F(MenuWalkTest, EveryButtonOpensAPageThatAloneTakesPressesAndClosesWithItsBack) {
  for (const Walk& w : kWalks) {
    SCOPED_TRACE(w.opener);
    UI::ins->Change(0);
    Step();
    ASSERT_TRUE(Click(w.opener)) << "no active button " << w.opener;
    engine::GameObject* page = engine::GameObject::Find(w.page);
    ASSERT_NE(page, nullptr) << w.page << " did not open";

    // Nothing outside the page reacts, and the page stays.
    const std::vector<engine::Button*> others = Others(page, w.coversBar);
    std::vector<engine::Button*> beneath;
    for (engine::Button* b : others) {
      if (b->gameObject()->name != w.back) beneath.push_back(b);
    }
    EXPECT_EQ(PressAll(beneath), std::vector<std::string>{});
    ASSERT_TRUE(page->activeInHierarchy()) << w.page << " was closed by a press beneath it";

    // Its BACK closes it, back on the home panel (once the page's opening show has played:
    // the tournament's bracket holds its BACK while it fills in).
    engine::Button* back = engine::UISystem::FindButton(w.back);
    ASSERT_NE(back, nullptr) << "no active " << w.back;
    for (int i = 0; i < 600 && !back->interactable; ++i) Step();
    ASSERT_TRUE(Click(w.back));
    EXPECT_FALSE(page->activeInHierarchy()) << w.page << " still shows after " << w.back;
    EXPECT_TRUE(menu->change->home->gameObject()->activeInHierarchy());

    // And the menu answers again: the same button opens the page once more.
    ASSERT_TRUE(Click(w.opener));
    EXPECT_TRUE(page->activeInHierarchy()) << w.page << " did not open a second time";
  }
}

TEST_F(MenuWalkTest, TheShopOpenedFromTheBarGoesBackToTheScreenItCameFrom) {
  struct Case {
    const char* from;        // the home button pressed first, or "" for the home panel
    const char* barButton;
    const char* returnsTo;   // the page shown after the shop's BACK
  } cases[] = {
      {"Campaign", "AddCoin", "Campaign"},
      {"Survival", "AddGem", "Survival"},
      {"", "AddCoin", "Home"},
      {"FirstWeekReward", "AddGem", "Home"},  // the first-week page closes as the shop opens
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.barButton);
    UI::ins->Change(0);
    Step();
    if (*c.from != '\0') {
      ASSERT_TRUE(Click(c.from));
    }
    ASSERT_TRUE(Click(c.barButton));
    ASSERT_TRUE(menu->shop->gameObject()->activeInHierarchy());
    EXPECT_EQ(engine::GameObject::Find("DaysReward"), nullptr) << "a page lies over the shop";
    ASSERT_TRUE(Click("ShopBack"));
    EXPECT_FALSE(menu->shop->gameObject()->activeInHierarchy());
    engine::GameObject* back = engine::GameObject::Find(c.returnsTo);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->activeInHierarchy());
  }
}

}  // namespace
