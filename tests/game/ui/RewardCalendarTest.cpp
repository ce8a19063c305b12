// The 30-day calendar and the first week as the player meets them day after day: which day a
// press claims, what it pays, what the cards show, and that a claim lands in one write.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Template.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/UIPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/combat/effects/ControlEffect.hpp"
#include "game/ui/ControlDailyReward.hpp"
#include "game/ui/UI7DaysReward.hpp"
#include "game/ui/UIDailyReward.hpp"
#include "game/ui/UIHome.hpp"
#include "tests/game/ui/MenuFixture.hpp"

using namespace game;
using engine::Date;

namespace {

// Plays the calendar and the first week through the menu under a date set by hand. Both keep a
// number of claimed rewards and the date of the last claim; a test saves that pair, sets today,
// opens the screen and presses, then reads back the pay, the count, the date and what the cards
// show. The state has to be in place before the screen opens, because opening fills the cards from
// it. A date equal to the last claim refuses the press, while a different one, later or earlier,
// lets the next reward through as long as one is left.
constexpr Date kDay{2026, 12, 26};  // the fixture's today

// Days run from 1 to 30 in the helpers and the button names, while card ids and table rows run
// from 0 to 29, so day 13 is id 12 and row 12. The helpers do this shift; a test that touches rows
// or ids directly has to do it itself.
class CalendarTest : public gametest::MenuFixture {
 protected:
  UIDailyReward* OpenCalendar() {
    menu->Change(static_cast<int>(MainMenuField::Change));
    menu->change->ChangeField(static_cast<int>(Change::DailyReward));
    Step(90);  // the thirty cards' fill
    return menu->change->dailyReward;
  }
  // The shown card of a day (1 to 30).
  ControlDailyReward* Card(int day) {
    for (engine::Transform* child : menu->change->dailyReward->content->children()) {
      auto* card = child->gameObject()->GetComponent<ControlDailyReward>();
      // Despawned cards stay among the children, switched off and with an old id, so both the
      // active flag and the id have to match.
      if (card != nullptr && child->gameObject()->activeSelf() && card->id == day - 1) return card;
    }
    return nullptr;
  }
  static void Today(Date date) { engine::Clock::SetToday(date); }
  // The first value is a count, so the day open for a claim is one more: saving 12 with
  // yesterday's date makes day 13 current.
  static void SaveCalendar(int claimed, Date last) {
    GameManager::ins->SetDailyReward(claimed);
    GameManager::ins->SetTimeLastDailyReward(last);
  }
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
  static const DailyRewardInfo& Row(int day) {
    return ControlGame::ins->dailyRewardData.dailyRewardData[static_cast<std::size_t>(day - 1)];
  }
  // Valid only for item kinds: coins and gems have a negative slot, which the cast would turn into
  // a huge index. DayRules therefore tests for coin and gem before it calls this.
  static int Stock(GameReward kind) {
    return GameManager::ins->Items()[static_cast<std::size_t>(ItemSlotOf(kind))].number;
  }
};

// A control's rectangle in its parent's space.
engine::Rect RectIn(const engine::Component& c) {
  engine::Rect r = engine::RectTransform::LocalRectOf(*c.gameObject());
  // The rectangle starts out relative to the control's own origin; adding the local position
  // shifts it, so a left edge of -50 on a control at 120 becomes 70. Scale is left out.
  r.x += c.transform().localPosition.x;
  r.y += c.transform().localPosition.y;
  return r;
}

TEST_F(CalendarTest, AFirstRunMarksDayOneAndClaimsItAtOnce) {
  UIDailyReward* screen = OpenCalendar();
  ASSERT_NE(Card(30), nullptr) << "thirty cards";
  EXPECT_EQ(Card(1)->dayText->text, "DAY 1");
  EXPECT_EQ(Card(30)->dayText->text, "DAY 30");
  EXPECT_TRUE(Shown(Card(1)->changeImage));
  EXPECT_FALSE(Shown(Card(2)->changeImage));
  EXPECT_FALSE(Shown(Card(1)->checkImage));
  EXPECT_EQ(Card(1)->rewardValueTxt->text, std::to_string(Row(1).value));
  ASSERT_TRUE(Click("Day1"));
  EXPECT_EQ(GameManager::ins->Coin(), Row(1).value);
  EXPECT_EQ(GameManager::ins->DailyReward(), 1);
  EXPECT_EQ(GameManager::ins->TimeLastDailyReward(), kDay);
  EXPECT_TRUE(Shown(Card(1)->checkImage));
  EXPECT_FALSE(Shown(Card(1)->changeImage));
  EXPECT_TRUE(Shown(Card(2)->changeImage)) << "the next day is marked at once";
  (void)screen;
}

// Each case: the saved days claimed and last claim date, today, the day pressed, and whether
// it pays.
struct DayRule {
  const char* name;
  int claimed;
  Date last;
  Date today;
  int pressed;
  bool pays;
};

// The cases share one menu, so balances and stock are cleared for each. Take the skipped days: 4
// claimed and today four days after the last claim. Day 5 pays, the count becomes 5 and the last
// date becomes today, so missed days cost the player no reward.
TEST_F(CalendarTest, DayRules) {
  const DayRule rules[] = {
      {"same day as the last claim", 1, kDay, kDay, 2, false},
      {"the next day", 1, kDay, kDay.AddDays(1), 2, true},
      {"three days skipped: still the next day of the calendar", 4, kDay, kDay.AddDays(4), 5, true},
      {"a date before the last claim counts as another day", 4, kDay, kDay.AddDays(-3), 5, true},
      {"a day that is not the current one", 4, kDay, kDay.AddDays(1), 6, false},
      {"a day already claimed", 4, kDay, kDay.AddDays(1), 3, false},
      {"day 30 on the next day", 29, kDay, kDay.AddDays(1), 30, true},
  };
  for (const DayRule& r : rules) {
    SCOPED_TRACE(r.name);
    Today(r.today);
    SaveCalendar(r.claimed, r.last);
    GameManager::ins->SetCoin(0);
    GameManager::ins->SetGem(0);
    auto items = GameManager::ins->Items();
    for (ItemBuff& item : items) item.number = 0;
    GameManager::ins->SetItems(items);
    OpenCalendar();
    ASSERT_TRUE(Click("Day" + std::to_string(r.pressed)));
    EXPECT_EQ(GameManager::ins->DailyReward(), r.pays ? r.claimed + 1 : r.claimed);
    EXPECT_EQ(GameManager::ins->TimeLastDailyReward(), r.pays ? r.today : r.last);
    const DailyRewardInfo& row = Row(r.pressed);
    const int paid = row.GameReward == GameReward::Coin  ? GameManager::ins->Coin()
                     : row.GameReward == GameReward::Gem ? GameManager::ins->Gem()
                                                         : Stock(row.GameReward);
    // A coin or gem day pays the row's value; an item day pays one item, whatever number the row
    // shows.
    const int expected = row.GameReward == GameReward::Coin || row.GameReward == GameReward::Gem ? row.value : 1;
    EXPECT_EQ(paid, r.pays ? expected : 0);
  }
}

// Claiming day 30 leaves the count at 30. The return to 0 happens when the calendar is opened on
// another date, not in the claim; resetting at once would mark day 1 and lose the thirty ticks on
// the day they were completed.
TEST_F(CalendarTest, AfterDayThirtyTheCalendarShowsAllClaimedThatDayAndStartsAgainTheNext) {
  Today(kDay);
  SaveCalendar(29, kDay.AddDays(-1));
  OpenCalendar();
  ASSERT_TRUE(Click("Day30"));
  EXPECT_EQ(GameManager::ins->DailyReward(), 30);
  OpenCalendar();
  EXPECT_EQ(GameManager::ins->DailyReward(), 30) << "the same day keeps the full cycle";
  for (int day = 1; day <= 30; ++day) {
    EXPECT_TRUE(Shown(Card(day)->checkImage)) << day;
    EXPECT_FALSE(Shown(Card(day)->changeImage)) << day;
  }
  ASSERT_TRUE(Click("Day1"));
  EXPECT_EQ(GameManager::ins->DailyReward(), 30) << "nothing is current";
  Today(kDay.AddDays(1));
  OpenCalendar();
  EXPECT_EQ(GameManager::ins->DailyReward(), 0);
  EXPECT_TRUE(Shown(Card(1)->changeImage));
  ASSERT_TRUE(Click("Day1"));
  EXPECT_EQ(GameManager::ins->DailyReward(), 1);
}

TEST_F(CalendarTest, AnItemDayPaysOneOfTheItemItNamesWithItsPicture) {
  // The item days from Barbcloak on sit past Bomb in the kinds: each must still pay its own item.
  const ControlDailyReward* card = nullptr;
  OpenCalendar();
  int checked = 0;
  for (int day = 1; day <= 30; ++day) {
    const DailyRewardInfo& row = Row(day);
    const int slot = ItemSlotOf(row.GameReward);
    if (slot < 0) continue;
    ++checked;
    // Each item day is made current with its last claim on kDay, and today is moved at least one
    // day past that, so the press is due each time: for day 9, eight claimed and nine days gone.
    Today(kDay.AddDays(day));
    SaveCalendar(day - 1, kDay);
    auto items = GameManager::ins->Items();
    for (ItemBuff& item : items) item.number = 0;
    GameManager::ins->SetItems(items);
    OpenCalendar();
    card = Card(day);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->rewardImage->sprite, ControlGame::ins->itemData.itemData[static_cast<std::size_t>(slot)].image)
        << GameRewardName(row.GameReward);
    ASSERT_TRUE(Click("Day" + std::to_string(day)));
    // The other slots are checked to stay at 0, which catches an item paid into the wrong slot as
    // well as one paid twice.
    for (std::size_t s = 0; s < GameManager::ins->Items().size(); ++s) {
      EXPECT_EQ(GameManager::ins->Items()[s].number, static_cast<int>(s) == slot ? 1 : 0)
          << GameRewardName(row.GameReward) << " slot " << s;
    }
  }
  EXPECT_GE(checked, 4) << "the shipped calendar has item days past Bomb";
}

TEST_F(CalendarTest, AnItemDayShowingThreePaysOneItem) {
  auto& rows = ControlGame::ins->dailyRewardData.dailyRewardData;
  // Changed before opening, because the cards take their text from the table as they are filled.
  // The 3 is only what the card shows; the claim adds one item.
  rows[0] = DailyRewardInfo{0, GameReward::Furyfang, 3};
  OpenCalendar();
  EXPECT_EQ(Card(1)->rewardValueTxt->text, "3");
  ASSERT_TRUE(Click("Day1"));
  EXPECT_EQ(Stock(GameReward::Furyfang), 1);
}

TEST_F(CalendarTest, AClaimRefreshesTheNextDayByItsDayNotByItsPlace) {
  // Despawned cards keep their place among the calendar's children: one can stand where the
  // next day's card would be.
  SaveCalendar(2, kDay.AddDays(-1));
  UIDailyReward* screen = OpenCalendar();
  // This extra card is given id 3, which is day 4, then despawned and moved to child index 3,
  // where day 4's card would stand counting from zero. A refresh that went by child index after
  // day 3's claim would update this hidden card and leave the shown day 4 unmarked.
  auto* stale = UIPool::pool->SpawnAs<ControlDailyReward>(*screen->btn, screen->content);
  ASSERT_NE(stale, nullptr);
  stale->id = 3;
  UIPool::pool->Despawn(stale);
  stale->transform().SetSiblingIndex(3);
  ASSERT_TRUE(Click("Day3"));
  EXPECT_TRUE(Shown(Card(4)->changeImage)) << "the shown card of day 4 is the current one";
  EXPECT_TRUE(Shown(Card(3)->checkImage));
}

TEST_F(CalendarTest, TheDayItsCountAndItsDateLandInOneWrite) {
  std::string coinsWhileCounting = "(not written)";
  // Set up before the claim, it records the committed coins at the moment the count is written. A
  // 0 there and the full pay afterwards show that the pay was held back until the count was in
  // place too.
  WatchWhile(GameManager::kDailyRewardKey, std::string(GameManager::kCoinKey), coinsWhileCounting);
  OpenCalendar();
  ASSERT_TRUE(Click("Day1"));
  EXPECT_EQ(coinsWhileCounting, "0") << "the pay is not committed before the count";
  EXPECT_EQ(Committed(std::string(GameManager::kCoinKey)), std::to_string(Row(1).value));
  EXPECT_EQ(Committed(std::string(GameManager::kDailyRewardKey)), "1");
  EXPECT_NE(Committed(std::string(GameManager::kTimeLastDailyRewardKey)).find("2026"), std::string::npos);
}

TEST_F(CalendarTest, TheGridStandsCentredAndTodaysCardGlowsWithItsClaimTagWhileItCanBeClaimed) {
  const engine::TemplateValues card = engine::TemplateLibrary::Get(UIDailyReward::rowTemplate)->values();
  const float padding = card.Float("padding", 0);
  ASSERT_GT(padding, 0);
  for (const char* shape : {"", "_phone"}) {
    if (std::string(shape) == "_phone") UsePhoneScreen();
    Today(kDay);
    SaveCalendar(12, kDay.AddDays(-1));
    UIDailyReward* screen = OpenCalendar();
    // As much room on the left of the grid as on its right.
    EXPECT_FLOAT_EQ(RectIn(*screen->content->gameObject()->GetComponent<engine::RectTransform>()).centre().x, 0);
    for (const int day : {1, 10, 20, 30}) {
      const ControlDailyReward* c = Card(day);
      const engine::Rect frame = engine::RectTransform::LocalRectOf(*c->gameObject());
      for (const engine::Text* text : {c->dayText, c->rewardValueTxt}) {
        // Both rectangles are in the card's own space here. With a frame starting at -60 and a
        // padding of 8, the text must start at -52 or further right; the next check mirrors this
        // at the right edge.
        EXPECT_GE(RectIn(*text).x, frame.x + padding) << "DAY " << day;
        EXPECT_LE(RectIn(*text).xMax(), frame.xMax() - padding) << "DAY " << day;
      }
    }
    // Today's card: a glow (a picture, not a flat square) and its tag; the claimed ones ticked.
    ControlDailyReward* today = Card(13);
    EXPECT_TRUE(Shown(today->changeImage));
    EXPECT_EQ(today->changeImage->sprite, card.String("glow", ""));
    // Equality alone would also pass with no picture on either side.
    EXPECT_FALSE(today->changeImage->sprite.empty());
    EXPECT_TRUE(Shown(today->claimTag));
    EXPECT_LE(RectIn(*today->claimTag).width, engine::RectTransform::LocalRectOf(*today->gameObject()).width);
    for (const int day : {1, 12}) EXPECT_TRUE(Shown(Card(day)->checkImage)) << day;
    for (const int day : {14, 30}) {
      EXPECT_FALSE(Shown(Card(day)->changeImage)) << day;
      EXPECT_FALSE(Shown(Card(day)->claimTag)) << day;
      EXPECT_FALSE(Shown(Card(day)->checkImage)) << day;
    }
    Shot(std::string("calendar") + shape);
    // Claimed: ticked; tomorrow's card takes the glow, and no tag until tomorrow.
    ASSERT_TRUE(Click("Day13"));
    // The pointer taken before the press is still day 13's card, since the claim updates the cards
    // in place. The glow follows the count alone, while the tag also needs a date that allows a
    // claim.
    EXPECT_TRUE(Shown(today->checkImage));
    EXPECT_FALSE(Shown(today->claimTag));
    EXPECT_TRUE(Shown(Card(14)->changeImage));
    EXPECT_FALSE(Shown(Card(14)->claimTag));
    Step(10);
    Shot(std::string("calendar_claimed_today") + shape);
  }
}

// Rows and markers are picked here by an index from 0, which equals the number already claimed:
// with 2 claimed, index 2 is on offer. Open goes through the home screen's button, so it works
// only while that button is shown.
class FirstWeekTest : public gametest::MenuFixture {
 protected:
  UI7DaysReward* Open() {
    menu->Change(static_cast<int>(MainMenuField::Change));
    Step();
    // EXPECT and not ASSERT: googletest's fatal checks return without a value, so they do not
    // compile in a function that returns one.
    EXPECT_TRUE(Click("FirstWeekReward"));
    return menu->daysReward;
  }
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
  static const FirstTimeRewardInfo& Row(int i) {
    return ControlGame::ins->firstTimeRewardData.firstTimeRewardData[static_cast<std::size_t>(i)];
  }
};

TEST_F(FirstWeekTest, AFirstRunOffersTheFirstRewardAndItsMarkerBlinks) {
  UI7DaysReward* panel = Open();
  ASSERT_TRUE(Shown(panel));
  EXPECT_TRUE(Shown(panel->claimBtn));
  EXPECT_TRUE(Shown(panel->changeImage[0]));
  EXPECT_FALSE(Shown(panel->changeImage[1]));
  for (std::size_t i = 0; i < panel->checkImage.size(); ++i) EXPECT_FALSE(Shown(panel->checkImage[i])) << i;
  // Read before the test steps on, so it is the blink's full starting value. Three steps of 11/255
  // then leave 222/255, about 0.871.
  const float first = panel->changeImage[0]->color.a;
  Step(3);
  EXPECT_FLOAT_EQ(first, 1.0f);
  EXPECT_NEAR(panel->changeImage[0]->color.a, (255.0f - 33.0f) / 255.0f, 1e-4f);
}

TEST_F(FirstWeekTest, TodaysCardGlowsAndTheClaimedOnesAreTicked) {
  for (const char* shape : {"", "_phone"}) {
    if (std::string(shape) == "_phone") UsePhoneScreen();
    GameManager::ins->SetFirstTimeReward(2);
    GameManager::ins->SetTimeLast7DaysReward(kDay.AddDays(-1));
    UI7DaysReward* panel = Open();
    Step(6);
    for (std::size_t i = 0; i < panel->changeImage.size(); ++i) {
      EXPECT_EQ(Shown(panel->changeImage[i]), i == 2) << i;
      EXPECT_EQ(Shown(panel->checkImage[i]), i < 2) << i;
    }
    EXPECT_EQ(panel->changeImage[2]->sprite, UI7DaysReward::settings.glow);
    EXPECT_FALSE(panel->changeImage[2]->sprite.empty()) << "a glow, not a flat square";
    EXPECT_TRUE(Shown(panel->claimBtn));
    Shot(std::string("first_week") + shape);
    ASSERT_TRUE(Click("ClaimFirstWeek"));
    Step(10);
    EXPECT_TRUE(Shown(panel->checkImage[2]));
    EXPECT_TRUE(Shown(panel->changeImage[3]));
    EXPECT_FALSE(Shown(panel->claimBtn));
    Shot(std::string("first_week_claimed") + shape);
    ASSERT_TRUE(Click("DaysRewardBack"));
  }
}

TEST_F(FirstWeekTest, ARefreshStartsNoSecondBlink) {
  UI7DaysReward* panel = Open();
  Step(2);
  // Two steps have run and one follows: the marker ends at 222/255 if the blink carries on, or at
  // 244/255 if a refresh restarted it, a gap far wider than the tolerance.
  panel->UpdateInformation();
  panel->UpdateInformation();
  Step(1);
  // The blink running since the panel opened is three steps down; one started by a refresh
  // would have put the marker back to full and be one step down.
  EXPECT_NEAR(panel->changeImage[0]->color.a, (255.0f - 33.0f) / 255.0f, 1e-4f);
}

// One saved state with its outcome: a case pays when fewer than seven rewards are claimed and
// today differs from the last date.
struct WeekRule {
  const char* name;
  int claimed;
  Date last;
  Date today;
  bool pays;
};

TEST_F(FirstWeekTest, DayRules) {
  const WeekRule rules[] = {
      {"a first run", 0, GameManager::kFirstRewardDate, kDay, true},
      {"the same day as the last claim", 3, kDay, kDay, false},
      {"the next day", 3, kDay, kDay.AddDays(1), true},
      {"days skipped", 3, kDay, kDay.AddDays(9), true},
      {"a date before the last claim", 3, kDay, kDay.AddDays(-2), true},
      {"the seventh reward", 6, kDay, kDay.AddDays(1), true},
      {"all seven taken", 7, kDay, kDay.AddDays(1), false},
  };
  for (const WeekRule& r : rules) {
    SCOPED_TRACE(r.name);
    engine::Clock::SetToday(r.today);
    GameManager::ins->SetFirstTimeReward(r.claimed);
    GameManager::ins->SetTimeLast7DaysReward(r.last);
    SetBalance(0, 0);
    // The panel is shown directly and not through Open, because the home screen drops its button
    // once all seven rewards are taken and the last case could not press it.
    UI7DaysReward* panel = menu->daysReward;
    panel->Show(true);
    EXPECT_EQ(Shown(panel->claimBtn), r.pays);
    panel->Claim();  // also when the button is hidden: the claim checks for itself
    EXPECT_EQ(GameManager::ins->FirstTimeReward(), r.pays ? r.claimed + 1 : r.claimed);
    EXPECT_EQ(GameManager::ins->TimeLast7DaysReward(), r.pays ? r.today : r.last);
    if (r.pays) {
      const FirstTimeRewardInfo& row = Row(r.claimed);
      EXPECT_EQ(row.GameReward == GameReward::Coin ? GameManager::ins->Coin() : GameManager::ins->Gem(), row.value);
      EXPECT_FALSE(Shown(panel->claimBtn));
    } else {
      EXPECT_EQ(GameManager::ins->Coin() + GameManager::ins->Gem(), 0);
    }
    panel->Show(false);
  }
}

TEST_F(FirstWeekTest, AnItemRowPaysItsValueInGems) {
  // An item row is paid differently here than in the calendar: its value goes to the gems, 12 in
  // this case, and the item's stock stays at 0.
  ControlGame::ins->firstTimeRewardData.firstTimeRewardData[0] = FirstTimeRewardInfo{0, GameReward::Excalibur, 12};
  Open();
  ASSERT_TRUE(Click("ClaimFirstWeek"));
  EXPECT_EQ(GameManager::ins->Gem(), 12);
  EXPECT_EQ(GameManager::ins->Items()[static_cast<std::size_t>(ItemSlotOf(GameReward::Excalibur))].number, 0);
}

TEST_F(FirstWeekTest, TheLastClaimEndsTheOfferAndBackClosesThePanel) {
  GameManager::ins->SetFirstTimeReward(6);
  UI7DaysReward* panel = Open();
  ASSERT_TRUE(Click("ClaimFirstWeek"));
  EXPECT_EQ(GameManager::ins->FirstTimeReward(), 7);
  ASSERT_TRUE(Click("DaysRewardBack"));
  EXPECT_FALSE(Shown(panel));
  EXPECT_FALSE(menu->change->home->reward->activeSelf()) << "the home panel drops the control at once";
}

TEST_F(FirstWeekTest, AClaimBurstClosedEarlyDoesNotStayOnThePanel) {
  UI7DaysReward* panel = Open();
  ASSERT_TRUE(Click("ClaimFirstWeek"));
  const auto bursts = [&] {
    int n = 0;
    for (engine::Transform* child : panel->transform().children()) {
      if (child->gameObject()->activeSelf() && child->gameObject()->GetComponent<ControlEffectUI>() != nullptr) ++n;
    }
    return n;
  };
  EXPECT_EQ(bursts(), 1);
  ASSERT_TRUE(Click("DaysRewardBack"));
  // The panel is reopened on a new day but nothing is claimed, so a burst counted after this can
  // only be the one from the first claim.
  engine::Clock::SetToday(kDay.AddDays(1));
  Open();
  EXPECT_EQ(bursts(), 0) << "the burst went back to the pool with the panel";
  EXPECT_EQ(UIPool::pool->Count(), 0);
}

TEST_F(FirstWeekTest, ARewardItsCountAndItsDateLandInOneWrite) {
  std::string coinsWhileCounting = "(not written)";
  WatchWhile(GameManager::kFirstTimeRewardKey, std::string(GameManager::kCoinKey), coinsWhileCounting);
  Open();
  ASSERT_TRUE(Click("ClaimFirstWeek"));
  // If the coins were committed before the count, a quit between the two writes would keep the pay
  // and leave the same reward open to be claimed again.
  EXPECT_EQ(coinsWhileCounting, "0");
  EXPECT_EQ(Committed(std::string(GameManager::kFirstTimeRewardKey)), "1");
}

}  // namespace
