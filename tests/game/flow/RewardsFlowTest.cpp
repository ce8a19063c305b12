// A player's days with the rewards, driven only by presses of the named buttons: the calendar
// and the first week claimed across days, the random reward after a video up to the day's five,
// and the quests and achievements a played match counted, claimed once.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/autoplay/Autoplay.hpp"
#include "game/core/autoplay/AutoplayRequest.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/ControlCounterRow.hpp"
#include "game/ui/UICounterList.hpp"
#include "game/ui/UIChange.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "game/ui/UIPack.hpp"
#include "tests/game/support/GameFixture.hpp"

using namespace game;
using engine::Date;

namespace {

constexpr Date kFirstDay{2026, 12, 26};
constexpr int kFillFrames = 90;  // a list's rows arriving one by one

class RewardsFlowTest : public gametest::GameFixture {
 protected:
  void Press(const std::string& name) { ASSERT_TRUE(Click(name)) << "no button " << name; }
  void OpenTab(const std::string& tab) {
    Press(tab);
    Step(kFillFrames);
  }
  // The next start of the game on `day`.
  static void StartOn(Date day) {
    engine::Clock::SetToday(day);
    GameManager::ins->FirstTimePlayer();
  }
  static int Coins() { return GameManager::ins->Coin(); }
  static int Gems() { return GameManager::ins->Gem(); }
};

TEST_F(RewardsFlowTest, ADayByDayTripThroughTheCalendarTheFirstWeekAndTheRandomReward) {
  StartGame();
  Step(2);
  const auto& calendar = ControlGame::ins->dailyRewardData.dailyRewardData;
  const auto& week = ControlGame::ins->firstTimeRewardData.firstTimeRewardData;
  int coins = 0;
  int gems = 0;
  const auto pay = [&](GameReward kind, int value) { (kind == GameReward::Coin ? coins : gems) += value; };

  // Day one: the calendar's first day, then a second press that is refused.
  OpenTab("DailyRewardTab");
  Press("Day1");
  pay(calendar[0].GameReward, calendar[0].value);
  Press("Day2");
  EXPECT_EQ(GameManager::ins->DailyReward(), 1);
  Press("HubBack");
  // The first week's first reward; the button goes until a later day.
  Press("FirstWeekReward");
  Press("ClaimFirstWeek");
  pay(week[0].GameReward, week[0].value);
  EXPECT_FALSE(Click("ClaimFirstWeek"));
  Press("DaysRewardBack");
  // Five random rewards, then the entry is gone for the day.
  Press("Shop");
  for (int i = 0; i < UIPack::kRewardsADay; ++i) {
    const int coinsBefore = Coins();
    const int gemsBefore = Gems();
    Press("RandomRewardVideo");
    Press("ClaimRandom");
    coins += Coins() - coinsBefore;
    gems += Gems() - gemsBefore;
  }
  EXPECT_FALSE(Click("RandomRewardVideo"));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Gems(), gems);
  Press("ShopBack");

  // Three days later: the calendar's next day is its second, the first week's its second, and
  // the random reward is back.
  StartOn(kFirstDay.AddDays(3));
  UIMainMenu::ins->Show(true);
  Step();
  OpenTab("DailyRewardTab");
  Press("Day2");
  pay(calendar[1].GameReward, calendar[1].value);
  EXPECT_EQ(GameManager::ins->Items()[static_cast<std::size_t>(ItemSlotOf(calendar[1].GameReward))].number,
            ItemSlotOf(calendar[1].GameReward) >= 0 ? 1 : 0);
  Press("HubBack");
  Press("FirstWeekReward");
  Press("ClaimFirstWeek");
  pay(week[1].GameReward, week[1].value);
  Press("DaysRewardBack");
  Press("Shop");
  EXPECT_TRUE(Click("RandomRewardVideo")) << "a new day, a new five";
  Press("ClaimRandom");
  EXPECT_EQ(GameManager::ins->RandomReward(), 1);
}

TEST_F(RewardsFlowTest, TheLastWeekDayAndTheLastCalendarDayEndTheirOffers) {
  StartGame();
  Step(2);
  GameManager::ins->SetFirstTimeReward(6);
  GameManager::ins->SetDailyReward(29);
  UIMainMenu::ins->Show(true);
  Step();
  Press("FirstWeekReward");
  Press("ClaimFirstWeek");
  Press("DaysRewardBack");
  EXPECT_FALSE(Click("FirstWeekReward")) << "all seven taken: the home panel drops the control";
  OpenTab("DailyRewardTab");
  Press("Day30");
  EXPECT_EQ(GameManager::ins->DailyReward(), 30);
  Press("HubBack");
  // The next day: the first week stays over, the calendar starts again at its first day.
  StartOn(kFirstDay.AddDays(1));
  UIMainMenu::ins->Show(true);
  Step();
  EXPECT_FALSE(Click("FirstWeekReward"));
  OpenTab("DailyRewardTab");
  EXPECT_EQ(GameManager::ins->DailyReward(), 0);
  const int coinsBefore = Coins();
  Press("Day1");
  EXPECT_EQ(GameManager::ins->DailyReward(), 1);
  EXPECT_GT(Coins() + Gems(), coinsBefore);
}

TEST_F(RewardsFlowTest, WhatAPlayedMatchCountedShowsInTheListsAndPaysOnce) {
  AutoplayRequest request;
  request.fixedDay = false;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunAutoplay(*engine, request, out, err), 0) << err.str();
  ASSERT_NE(out.str().find("\"result\":\"win\""), std::string::npos) << out.str();
  ControlGame::ins->LeaveMatch();
  Step(2);

  // The quests the match counted, as the list shows them.
  OpenTab("DailyQuestTab");
  const UICounterList* quests = UIMainMenu::ins->change->dailyQuest;
  int counted = 0;
  for (engine::Transform* child : quests->content->children()) {
    const auto* row = child->gameObject()->GetComponent<ControlCounterRow>();
    if (row == nullptr || !child->gameObject()->activeSelf()) continue;
    const DailyQuest& saved = GameManager::ins->Quests()[static_cast<std::size_t>(row->questID)];
    const QuestInfo& info = ControlGame::ins->questData.questData[static_cast<std::size_t>(row->questID)];
    EXPECT_EQ(row->processing->text, std::to_string(saved.value) + "/" + std::to_string(info.number));
    if (saved.value > 0) ++counted;
  }
  EXPECT_GE(counted, 2) << "a won match counts at least its win and a new campaign level";
  // A first campaign level cleared meets its quest's target: it pays once.
  constexpr int kNewLevelQuest = 7;
  const QuestInfo& newLevel = ControlGame::ins->questData.questData[kNewLevelQuest];
  const int before = newLevel.GameReward == GameReward::Coin ? Coins() : Gems();
  Press("ClaimQuest" + std::to_string(kNewLevelQuest));
  EXPECT_EQ((newLevel.GameReward == GameReward::Coin ? Coins() : Gems()) - before, newLevel.rewardValue);
  EXPECT_FALSE(Click("ClaimQuest" + std::to_string(kNewLevelQuest)));
  Press("HubBack");
  OpenTab("DailyQuestTab");
  EXPECT_FALSE(Click("ClaimQuest" + std::to_string(kNewLevelQuest))) << "claimed stays claimed at the next show";

  // The achievements the match's hits counted.
  Press("HubBack");
  OpenTab("AchievementTab");
  const UICounterList* achievements = UIMainMenu::ins->change->achievement;
  constexpr int kHitsLanded = 11;
  bool shown = false;
  for (engine::Transform* child : achievements->content->children()) {
    const auto* row = child->gameObject()->GetComponent<ControlCounterRow>();
    if (row == nullptr || !child->gameObject()->activeSelf() || row->questID != kHitsLanded) continue;
    const int hits = GameManager::ins->Achievements()[kHitsLanded].value;
    EXPECT_GT(hits, 0);
    EXPECT_EQ(row->processing->text.substr(0, row->processing->text.find('/')), std::to_string(hits));
    shown = true;
  }
  EXPECT_TRUE(shown);
}

}  // namespace
