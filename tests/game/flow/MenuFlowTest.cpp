// Whole trips a player makes, driven only by presses of the named on-screen buttons: from the
// main menu into each mode's match and back.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "game/combat/Effect.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "game/core/screen/UILose.hpp"
#include "game/core/screen/UIWin.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "tests/game/support/StartedGameFixture.hpp"

using namespace game;

namespace {

// Drives a started game through Campaign, Survival and Tournament by pressing buttons and stepping
// frames, then reads the results from the game's singletons. A test presses its way to a fight
// button, and WaitForMatch steps until the match runs, so the checks after it can rely on a
// player. The campaign tests then use Kill to force a loss or a win and leave through that panel's
// menu button.
class MenuFlowTest : public gametest::StartedGameFixture {
 protected:
  // Frames until the match is on (the mode start waits 0.7 s of real time).
  void WaitForMatch() {
    // At 60 frames a second 0.7 s is 42 frames, so the cap of 120 leaves room and still ends the
    // wait if the match never starts.
    for (int i = 0; i < 120 && !InMatch(); ++i) Step();
    ASSERT_TRUE(InMatch());
    ASSERT_NE(ControlGame::ins->player, nullptr);
  }
  // Both conditions count: a paused match still has its panel but a time scale of 0.
  static bool InMatch() { return UI::ins->ingame->gameObject()->activeSelf() && engine::Time::timeScale == 1; }
  static void Kill(PlayerAnim* hero) {
    // The hit takes the ordinary damage path, so the match itself has to notice the death and
    // bring up the lose or win panel.
    hero->ReceiveDamage(1000000, Effect::None, 0, 0, {}, false, false, nullptr);
  }
};

TEST_F(MenuFlowTest, CampaignLevelOneFightPauseContinueLoseAndBack) {
  Press("Campaign");
  Press("Level1");
  Press("CampaignFight");
  WaitForMatch();
  EXPECT_EQ(ControlGame::ins->gameMode, GameMode::Campaign);
  EXPECT_EQ(ControlGame::ins->curLevel, 0);
  EXPECT_GT(EnemyPool::pool->Count(), 0);

  Press("PauseButton");
  EXPECT_EQ(engine::Time::timeScale, 0);
  Press("PauseContinueButton");
  EXPECT_EQ(engine::Time::timeScale, 1);

  Kill(ControlGame::ins->player);
  for (int i = 0; i < 240 && !UI::ins->ingame->lose->gameObject()->activeSelf(); ++i) Step();
  ASSERT_TRUE(UI::ins->ingame->lose->gameObject()->activeSelf());
  EXPECT_EQ(GameManager::ins->LevelCampaign(), 0) << "a loss clears nothing";
  Press("LoseMenuButton");
  EXPECT_TRUE(UI::ins->mainMenu->gameObject()->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 1);
  // Leaving the match must empty both pools, or fighters would linger behind the menu.
  EXPECT_EQ(EnemyPool::pool->Count(), 0);
  EXPECT_EQ(PlayerPool::pool->Count(), 0);
}

TEST_F(MenuFlowTest, CampaignWinPaysTheLevelAndGoesBack) {
  Press("Campaign");
  Press("Level1");
  Press("CampaignFight");
  WaitForMatch();
  ControlGame* cg = ControlGame::ins;
  // Every enemy the level sends falls, one after the other, as they come.
  for (int guard = 0; guard < 40 && !UI::ins->ingame->win->gameObject()->activeSelf(); ++guard) {
    // A copy, so the loop stays valid if a death changes activeEnemys.
    std::vector<PlayerAnim*> standing = cg->activeEnemys;
    for (PlayerAnim* enemy : standing) Kill(enemy);
    // Half a second for the next enemy to come; 40 passes allow 1200 frames in all.
    Step(30);
  }
  for (int i = 0; i < 300 && !UI::ins->ingame->win->gameObject()->activeSelf(); ++i) Step();
  ASSERT_TRUE(UI::ins->ingame->win->gameObject()->activeSelf());
  EXPECT_EQ(GameManager::ins->LevelCampaign(), 1);
  // Compares the whole balance with the reward, which holds only when the save starts without
  // coins.
  EXPECT_EQ(GameManager::ins->Coin(), cg->campaignData.campaignData[0].coinReward);
  Press("WinMenuButton");
  EXPECT_TRUE(UI::ins->mainMenu->gameObject()->activeSelf());
}

TEST_F(MenuFlowTest, SurvivalWithOneHeroFights) {
  Press("Survival");
  Press("Slot1");
  Press("SurvivalHero1");
  Press("SurvivalFight");
  WaitForMatch();
  EXPECT_EQ(ControlGame::ins->gameMode, GameMode::Survival);
  EXPECT_EQ(ControlGame::ins->heroesSurvival[0], 1);
}

TEST_F(MenuFlowTest, TournamentDrawsABracketAndFights) {
  Press("Tournament");
  Step(60);  // the bracket's reveal
  EXPECT_EQ(GameManager::ins->Round1HeroesTournament().size(), 16u);
  // The player's own hero takes the first of the 16 places.
  EXPECT_EQ(GameManager::ins->Round1HeroesTournament()[0], GameManager::ins->HeroID());
  Press("TournamentFight");
  WaitForMatch();
  EXPECT_EQ(ControlGame::ins->gameMode, GameMode::Tournament);
  EXPECT_EQ(EnemyPool::pool->Count(), 1);
}

}  // namespace
