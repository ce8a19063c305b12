// The online-time reward: the real-time countdown, the day's four claims and what the screen
// shows at each step.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/ui/ControlRewardOnline.hpp"
#include "game/ui/UIOnlineReward.hpp"
#include "tests/game/ui/MenuFixture.hpp"

using namespace game;

namespace {

constexpr int kFramesASecond = 60;

class OnlineRewardTest : public gametest::MenuFixture {
 protected:
  UIOnlineReward* Open() {
    menu->Change(static_cast<int>(MainMenuField::Change));
    menu->change->ChangeField(static_cast<int>(Change::OnlineReward));
    Step();
    return menu->change->onlineReward;
  }
  // Saves a state and restarts the countdown on it, as a start of the game does.
  static void StartFrom(int claimed, long long secondsLeft) {
    GameManager::ins->SetOnlineReward(claimed);
    GameManager::ins->SetCountOnline(TimeSpan::FromSeconds(secondsLeft));
    ControlGame::ins->StartCount();
  }
  static bool ClaimShown(const UIOnlineReward* screen) { return screen->claimButton->gameObject()->activeSelf(); }
};

TEST_F(OnlineRewardTest, AFirstRunCountsDownFiveMinutesAndThenOffersTheFirstReward) {
  UIOnlineReward* screen = Open();
  EXPECT_EQ(screen->time[0]->text, "05:00");
  EXPECT_EQ(screen->points[0]->sprite, screen->point0);
  EXPECT_FALSE(ClaimShown(screen));
  Step(kFramesASecond);
  EXPECT_EQ(screen->time[0]->text, "04:59");
  Step(299 * kFramesASecond);
  EXPECT_EQ(GameManager::ins->CountOnline().totalSeconds, 0);
  EXPECT_TRUE(ClaimShown(screen));
  EXPECT_EQ(screen->points[0]->sprite, screen->point2);
  EXPECT_EQ(screen->time[0]->text, "00:00");
}

TEST_F(OnlineRewardTest, TheCountdownRunsInRealTimeThroughAPauseAndWhileTheScreenIsHidden) {
  StartFrom(0, 10);
  engine::Time::timeScale = 0;
  Step(3 * kFramesASecond);
  engine::Time::timeScale = 1;
  EXPECT_EQ(GameManager::ins->CountOnline().totalSeconds, 7);
  UIOnlineReward* screen = Open();
  EXPECT_EQ(screen->time[0]->text, "00:07");
}

// A count that reaches zero, or is set below it, while a tick waits: the tick takes nothing more
// off, the time reads 00:00, the bar is full and the claim is offered.
TEST_F(OnlineRewardTest, ACountAtOrBelowZeroBeforeItsTickEndsReadsZeroAndOffersTheClaim) {
  for (const long long setTo : {0LL, -1LL}) {
    SCOPED_TRACE(setTo);
    StartFrom(1, 5);
    UIOnlineReward* screen = Open();
    Step(kFramesASecond / 2);
    GameManager::ins->SetCountOnline(TimeSpan::FromSeconds(setTo));
    Step(2 * kFramesASecond);
    EXPECT_EQ(GameManager::ins->CountOnline().totalSeconds, setTo) << "no second taken off";
    EXPECT_EQ(screen->time[1]->text, "00:00");
    EXPECT_FLOAT_EQ(screen->sliders[0]->value, 300);
    EXPECT_TRUE(ClaimShown(screen));
    EXPECT_EQ(screen->points[1]->sprite, screen->point2);
  }
}

TEST_F(OnlineRewardTest, MidDayTheBarsTimesAndPointsShowWhereTheDayStands) {
  StartFrom(2, 90);
  UIOnlineReward* screen = Open();
  EXPECT_FLOAT_EQ(screen->sliders[0]->value, 300);
  EXPECT_FLOAT_EQ(screen->sliders[1]->value, 210);
  EXPECT_FLOAT_EQ(screen->sliders[2]->value, 0);
  const char* times[] = {"00:00", "00:00", "01:30", "05:00"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(screen->time[static_cast<std::size_t>(i)]->text, times[i]) << i;
  EXPECT_TRUE(screen->checkImages[1]->gameObject()->activeSelf());
  EXPECT_FALSE(screen->checkImages[2]->gameObject()->activeSelf());
  EXPECT_EQ(screen->points[1]->sprite, screen->point1);
  EXPECT_EQ(screen->points[2]->sprite, screen->point0);
  const auto& rows = ControlGame::ins->onlineData.onlineData;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(screen->rewardValues[i]->text, std::to_string(rows[i].value));
    EXPECT_EQ(screen->rewardImages[i]->sprite, rows[i].GameReward == GameReward::Coin ? screen->coin : screen->gem);
  }
}

TEST_F(OnlineRewardTest, ADayIsFourClaimsEachPaidOnceAndAFifthNeverComes) {
  const auto& rows = ControlGame::ins->onlineData.onlineData;
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(UIOnlineReward::kRewardsADay));
  // A start with the count already at zero offers the claim at once.
  StartFrom(0, 0);
  UIOnlineReward* screen = Open();
  ASSERT_TRUE(ClaimShown(screen));
  int coins = 0;
  int gems = 0;
  for (std::size_t claim = 0; claim < rows.size(); ++claim) {
    SCOPED_TRACE(claim);
    ASSERT_TRUE(ClaimShown(screen));
    ASSERT_TRUE(Click("ClaimOnline"));
    (rows[claim].GameReward == GameReward::Coin ? coins : gems) += rows[claim].value;
    EXPECT_EQ(GameManager::ins->Coin(), coins);
    EXPECT_EQ(GameManager::ins->Gem(), gems);
    EXPECT_EQ(GameManager::ins->OnlineReward(), static_cast<int>(claim) + 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameManager::kOnlineRewardKey), static_cast<int>(claim) + 1);
    EXPECT_FALSE(ClaimShown(screen));
    screen->Claim();  // pressed again before the next countdown ends: nothing
    EXPECT_EQ(GameManager::ins->OnlineReward(), static_cast<int>(claim) + 1);
    Step(UIOnlineReward::kCountSeconds * kFramesASecond);
  }
  // After the fourth claim the countdown still runs out, but nothing more is due today.
  EXPECT_EQ(GameManager::ins->CountOnline().totalSeconds, 0);
  EXPECT_FALSE(ClaimShown(screen));
  screen->Claim();
  EXPECT_EQ(GameManager::ins->OnlineReward(), UIOnlineReward::kRewardsADay);
  EXPECT_EQ(GameManager::ins->Coin(), coins);
  EXPECT_EQ(GameManager::ins->Gem(), gems);
  screen = Open();
  EXPECT_FALSE(ClaimShown(screen));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(screen->time[i]->text, "00:00");
    EXPECT_TRUE(screen->checkImages[i]->gameObject()->activeSelf());
  }
}

TEST_F(OnlineRewardTest, AClaimItsCountAndTheNewCountdownLandInOneWrite) {
  StartFrom(1, 0);
  UIOnlineReward* screen = Open();
  const bool coin = ControlGame::ins->onlineData.onlineData[1].GameReward == GameReward::Coin;
  const std::string payKey(coin ? GameManager::kCoinKey : GameManager::kGemKey);
  const std::string paidBefore = Committed(payKey);
  std::string paidWhileCounting;
  // The new countdown is the claim's last write: a quit just before it must not keep the pay.
  WatchWhile(GameManager::kCountOnlineKey, payKey, paidWhileCounting);
  screen->Claim();
  GameManager::ins->SetWriteObserver({});
  EXPECT_EQ(paidWhileCounting, paidBefore);
  EXPECT_EQ(Committed(std::string(GameManager::kOnlineRewardKey)), "2");
  EXPECT_NE(Committed(payKey), paidBefore);
  EXPECT_EQ(GameManager::ins->CountOnline().totalSeconds, 300);
}

TEST_F(OnlineRewardTest, TheRowsPopInOneAfterTheOtherAndSettleAtTheirSize) {
  UIOnlineReward* screen = Open();
  ASSERT_EQ(screen->rewards.size(), 4u);
  const float base = screen->rewards[0]->scale;
  EXPECT_TRUE(screen->rewards[0]->gameObject()->activeSelf());
  EXPECT_FALSE(screen->rewards[1]->gameObject()->activeSelf());
  // From 0.7 of its size, a twentieth more a frame: its first step and one frame.
  EXPECT_NEAR(screen->rewards[0]->transform().localScale.x, 0.8f * base, 1e-5);
  screen->Show(true);  // a second show cuts the reveal short and starts it again
  Step(40);
  for (ControlRewardOnline* row : screen->rewards) {
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_NEAR(row->transform().localScale.x, base, 1e-5);
  }
}

}  // namespace
