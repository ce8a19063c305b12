// The wallet and counters, the win, loss, pause and leaving of a match, and the in-match panels.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/look/Widgets.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "game/core/pool/SkillPool.hpp"
#include "game/core/screen/ControlCampaignReward.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIIngame.hpp"
#include "game/core/screen/UILose.hpp"
#include "game/core/screen/UIPause.hpp"
#include "game/core/screen/UIWin.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "tests/game/core/match/MatchFixture.hpp"

using namespace game;

namespace {
// Counted at 60 frames a second: 2.2 * 60 = 132, plus two. The tests lean on both sides of it: 131
// steps after StartWin the win panel must still be hidden, and after all 134 it must be up.
constexpr int kWinFrames = 132 + 2;  // 2.2 s of frames and the completion
}

class MatchEndTest : public gametest::MatchFixture {
 protected:
  void SetUp() override {
    MatchFixture::SetUp();
    // Copied before BuildHeroes runs, so that the picture test at the end can put these templates
    // back into cg->players and cg->enemies.
    shippedPlayers = cg->players;
    shippedEnemies = cg->enemies;
    BuildHeroes({1, 2});
    // Hero 1 with 30 damage and 300 HP, far below the damage KillUser deals.
    SelectHero(1, 1, 30, 300);
  }

  // Returns a reference into the manager's own list, so a test can set the progress (Quest(8) =
  // 480) as well as read it.
  [[nodiscard]] int& Quest(int id) {
    for (DailyQuest& q : gm->Quests()) {
      if (q.id == id) return q.value;
    }
    ADD_FAILURE() << "no quest " << id;
    // An unknown id is a non-fatal failure, so the test runs on and still needs an int to refer
    // to. A static outlives the call, where a local would leave the reference dangling.
    static int none = 0;
    return none;
  }
  // Works as Quest does. Inside the class this method's name hides the type of the same name,
  // which is why the loop spells out game::Achievement.
  [[nodiscard]] int& Achievement(int id) {
    for (game::Achievement& a : gm->Achievements()) {
      if (a.id == id) return a.value;
    }
    ADD_FAILURE() << "no achievement " << id;
    static int none = 0;
    return none;
  }

  // Starts a match of the mode and runs until its screens show.
  void Play(GameMode mode) {
    // Back from the last match first, as a player would be.
    if (UI::ins->field == UIField::Ingame) cg->LeaveMatch();
    // Each mode reads its setup when it starts, so a test must set cg->curLevel, enemyHero or the
    // tournament bracket before it calls Play. The campaign level is rewritten to hold one group,
    // and the survival line-up is heroes 1 and 2 with -1 for the empty places.
    switch (mode) {
      case GameMode::Campaign:
        CampaignLevel(cg->curLevel, {CampaignInfor{enemyHero, 1, 1, 1}});
        cg->StartCampaign();
        break;
      case GameMode::Survival:
        cg->heroesSurvival = {1, 2, -1, -1};
        cg->StartSurvival();
        break;
      case GameMode::Tournament:
        cg->StartTournament();
        break;
    }
    // The screens come some frames after the start, so this waits for them, but for no more than
    // 120 frames (2 s). The fatal assertions below return from Play alone; the calling test goes
    // on after them.
    for (int i = 0; i < 120 && UI::ins->field != UIField::Ingame; ++i) Step();
    ASSERT_EQ(UI::ins->field, UIField::Ingame);
    ASSERT_NE(cg->player, nullptr);
    Step();
    // The versus intro covers the screens while a tournament match opens.
    if (mode == GameMode::Tournament) Step(static_cast<int>(ControlGame::kVersusSeconds * 60) + 2);
  }
  // Sets a bracket of sixteen: the user's hero 1 against hero 2, then ids 22 to 35 (20 + i for i
  // from 2 to 15). It must run before Play, and the lists of the later rounds are left as they
  // are.
  void Tournament(int round) {
    std::vector<int> heroes{1, 2};
    for (int i = 2; i < 16; ++i) heroes.push_back(20 + i);
    gm->SetRound1HeroesTournament(heroes);
    gm->SetRoundTounament(round);
  }
  std::vector<const engine::Template*> shippedPlayers, shippedEnemies;
  // The computer's hero in the campaign level that Play writes.
  int enemyHero = 2;

  [[nodiscard]] UIIngame& Ingame() const { return *UI::ins->ingame; }
  // Asks for activeInHierarchy, so a button that is itself active inside a hidden panel counts as
  // not shown. Null counts as not shown too.
  [[nodiscard]] static bool Shown(const engine::Component* c) {
    return c != nullptr && c->gameObject()->activeInHierarchy();
  }
  // The reward rows the win panel lists, in order.
  [[nodiscard]] std::vector<ControlCampaignReward*> Rows() const {
    // Inactive children are skipped, as are children without the reward component, so rows put
    // away after an earlier win are not counted.
    std::vector<ControlCampaignReward*> rows;
    for (engine::Transform* child : Ingame().win->content->children()) {
      if (!child->gameObject()->activeSelf()) continue;
      if (auto* row = child->gameObject()->GetComponent<ControlCampaignReward>()) rows.push_back(row);
    }
    return rows;
  }
  // Goes through the normal damage path rather than setting isDie, so whatever a death sets off
  // happens here too. The assertion catches a hero that survived the blow.
  void KillUser() {
    cg->player->ReceiveDamage(1000000, Effect::None, 0, 0, {}, false, false, nullptr);
    ASSERT_TRUE(cg->player->isDie);
  }
};

// --- Wallet and counters -------------------------------------------------------------------------

TEST_F(MatchEndTest, ASpendLargerThanTheBalanceChangesAndCallsNothing) {
  struct Case {
    int balance, spend;
    bool accepted;
  };
  // One coin short is refused, the exact balance is accepted and leaves 0, and a change of 0 is
  // accepted, callback included, but is not counted as a spend.
  for (const Case c : {Case{49, -50, false}, Case{50, -50, true}, Case{0, 0, true}}) {
    SCOPED_TRACE(c.balance);
    gm->SetCoin(c.balance);
    // Read before the change, because the checks compare growth and not absolute values.
    const int q8 = Quest(8), a6 = Achievement(6), a7 = Achievement(7);
    int calls = 0, seen = -1;
    cg->UpdateCoin(c.spend, [&](bool ok) {
      EXPECT_TRUE(ok);
      ++calls;
      seen = gm->Coin();
    });
    EXPECT_EQ(calls, c.accepted ? 1 : 0);
    EXPECT_EQ(gm->Coin(), c.accepted ? c.balance + c.spend : c.balance);
    if (c.accepted) {
      EXPECT_EQ(seen, c.balance) << "the callback runs before the change";
    }
    // One for an accepted spend, zero for a refusal or for the change of 0. It switches the
    // expected growth below on or off.
    const int counted = c.accepted && c.spend < 0 ? 1 : 0;
    // Quest 8 grows by the amount spent: the spend is negative, so q8 - (-50 * 1) is q8 + 50.
    // Achievements 6 and 7 grow by one for each spend whatever its size. All three stop at the
    // target in their data row.
    EXPECT_EQ(Quest(8), std::min(q8 - c.spend * counted, cg->questData.Find(8)->number));
    EXPECT_EQ(Achievement(6), std::min(a6 + counted, cg->achievementData.Find(6)->number));
    EXPECT_EQ(Achievement(7), std::min(a7 + counted, cg->achievementData.Find(7)->number));
  }
}

TEST_F(MatchEndTest, GemSpendsCountNothingAndCreditsNeverWrapABalance) {
  gm->SetGem(10);
  const int q8 = Quest(8), a6 = Achievement(6);
  cg->UpdateGem(-10);
  EXPECT_EQ(gm->Gem(), 0);
  EXPECT_EQ(Quest(8), q8);
  EXPECT_EQ(Achievement(6), a6);
  // INT_MAX - 5 + 100 passes the range of int by 95, so the sum has to stop at INT_MAX rather than
  // wrap to a negative balance.
  gm->SetCoin(INT_MAX - 5);
  cg->UpdateCoin(100);
  EXPECT_EQ(gm->Coin(), INT_MAX);
  gm->SetGem(INT_MAX);
  cg->UpdateGem(INT_MAX);
  EXPECT_EQ(gm->Gem(), INT_MAX);
  gm->SetCoin(10);
  // The extreme debit: INT_MIN has no positive counterpart in an int, so a check that negates the
  // spend would overflow. The callback must not run, and it reports a failure if it does.
  cg->UpdateCoin(INT_MIN, [](bool) { ADD_FAILURE() << "refused"; });
  EXPECT_EQ(gm->Coin(), 10);
}

TEST_F(MatchEndTest, CountsStopAtTheirTarget) {
  // Find gives a pointer to const, so the cast is what lets the test fix a target. With 500 set
  // and 480 reached, a spend of 100 would lead to 580 and has to stop at 500.
  const_cast<QuestInfo*>(cg->questData.Find(8))->number = 500;
  Quest(8) = 480;
  gm->SetCoin(1000);
  cg->UpdateCoin(-100);
  EXPECT_EQ(Quest(8), 500);
  const int target = cg->achievementData.Find(6)->number;
  // Starts exactly on the target, where adding 3 must change nothing.
  Achievement(6) = target;
  cg->AddAchievementValue(6, 3);
  EXPECT_EQ(Achievement(6), target);
}

// --- Win and loss --------------------------------------------------------------------------------

TEST_F(MatchEndTest, ACampaignWinMovesTheCampaignOnlyFromItsFirstUnclearedLevel) {
  struct Case {
    int level, cleared, after, quest7;
  };
  // With 7 as the campaign's progress, winning level 7 moves it to 8 and adds one to quest 7.
  // Winning level 3 again moves neither, yet both cases expect the level's coins and gems.
  for (const Case c : {Case{7, 7, 8, 1}, Case{3, 7, 7, 0}}) {
    SCOPED_TRACE(c.level);
    cg->curLevel = c.level;
    gm->SetLevelCampaign(c.cleared);
    Play(GameMode::Campaign);
    // Taken once the match is open and before the win, so the differences below come from the win
    // alone.
    const int q7 = Quest(7), coins = gm->Coin(), gems = gm->Gem();
    cg->StartWin();
    // 131 frames, one short of the 132 of the delay.
    Step(kWinFrames - 3);
    EXPECT_FALSE(Shown(Ingame().win)) << "the last kill plays out first";
    Step(3);
    ASSERT_TRUE(Shown(Ingame().win));
    EXPECT_EQ(gm->LevelCampaign(), c.after);
    EXPECT_EQ(Quest(7), q7 + c.quest7);
    const CampaignLevelInfor& row = cg->campaignData.campaignData[static_cast<std::size_t>(c.level)];
    EXPECT_EQ(gm->Coin(), coins + row.coinReward);
    EXPECT_EQ(gm->Gem(), gems + row.gemReward);
    const std::vector<ControlCampaignReward*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u) << "a second win returns the rows of the first";
    EXPECT_EQ(rows[0]->valueTxt->text, std::to_string(row.coinReward));
    EXPECT_EQ(rows[1]->valueTxt->text, std::to_string(row.gemReward));
    EXPECT_TRUE(Shown(Ingame().win->replay));
  }
}

TEST_F(MatchEndTest, TheUsersDeathDuringTheWinDelayCreditsNothing) {
  cg->curLevel = 4;
  gm->SetLevelCampaign(4);
  Play(GameMode::Campaign);
  const int coins = gm->Coin();
  cg->StartWin();
  // Late in the delay: the death fade outlasts it, so the loss comes after the win would.
  Step(kWinFrames - 14);
  KillUser();
  // 120 frames went by before the death, so this reaches 150, well past the 134 at which the win
  // would have shown.
  Step(30);
  EXPECT_FALSE(Shown(Ingame().win));
  EXPECT_FALSE(cg->winPending);
  cg->Lose();  // where the death fade of a hero kit ends
  Step(2);
  EXPECT_TRUE(Shown(Ingame().lose));
  EXPECT_EQ(gm->LevelCampaign(), 4);
  EXPECT_EQ(gm->Coin(), coins);
}

// The last enemy of a survival falls and the user's hero falls too, before the kill or during the
// win delay: the next hero of the line-up takes the fallen one's place and the match is won; only
// a line-up with nobody left to come loses it. The heroes die as a hero kit does, through their
// death fade.
TEST_F(MatchEndTest, ASurvivalWonWhileItsHeroFallsGoesToTheNextOfTheLineUp) {
  struct Case {
    const char* name;
    std::vector<int> lineUp;
    // With 134 win frames, kWinFrames - 14 is 120, which leaves 12 frames of the delay. A value of
    // -20 kills the hero first and lets 20 frames pass before the last enemy falls.
    int fallAt;  // frames after the last kill; negative: before it
    bool won;
  };
  const Case cases[] = {
      {"falls late in the delay, its fade outlasting it", {1, 2, -1, -1}, kWinFrames - 14, true},
      {"falls early in the delay", {1, -1, 2, -1}, 30, true},
      {"fell just before the last kill", {1, 2, -1, -1}, -20, true},
      {"the last of the line-up falls", {1, -1, -1, -1}, 30, false},
  };
  // Swaps in heroes that carry a kit, since the change to the next hero hangs on the death fade.
  // Hero id sits at index id - 1, and both are in place before the first match starts.
  for (int id : {1, 2}) {
    gametest::TestHeroOptions kit;
    kit.heroID = id;
    kit.kit = true;
    kit.animations = gametest::KitTestAnimations();
    kit.name = "survival_kit_" + std::to_string(id);
    cg->players[static_cast<std::size_t>(id - 1)] = gametest::AddTestHero(kit);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before ended on a win or lose panel with its match still on screen, so that match
    // is left first.
    if (UI::ins->field == UIField::Ingame) cg->LeaveMatch();
    cg->heroesSurvival = c.lineUp;
    cg->StartSurvival();
    for (int i = 0; i < 120 && UI::ins->field != UIField::Ingame; ++i) Step();
    ASSERT_EQ(UI::ins->field, UIField::Ingame);
    ASSERT_FALSE(cg->activeEnemys.empty());
    // As after the thirtieth wave: no wave is left to come.
    cg->curEnemy = ControlGame::kSurvivalWaves;
    cg->isLastestEnemy = true;
    if (c.fallAt < 0) {
      KillUser();
      Step(-c.fallAt);
    }
    // The loop walks a copy, because the deaths it causes may change cg->activeEnemys while it
    // runs.
    const std::vector<PlayerAnim*> field = cg->activeEnemys;
    for (PlayerAnim* enemy : field)
      enemy->ReceiveDamage(1000000, Effect::None, 0, 0, {}, false, false, nullptr);
    ASSERT_TRUE(cg->Winning()) << "the last kill starts the win";
    if (c.fallAt > 0) {
      Step(c.fallAt);
      KillUser();
    }
    // Stops at whichever panel comes first, so a wrong outcome fails the two checks below at once
    // instead of running through all 600 frames.
    const int frames = StepUntil([&] { return Shown(Ingame().win) || Shown(Ingame().lose); }, 600);
    ASSERT_GT(frames, 0) << "the match ends";
    EXPECT_EQ(Shown(Ingame().win), c.won);
    EXPECT_EQ(Shown(Ingame().lose), !c.won);
    if (c.won) {
      ASSERT_NE(cg->player, nullptr);
      // This holds for {1, -1, 2, -1} as well: the empty place between the two heroes is passed
      // over and does not end the line-up.
      EXPECT_EQ(cg->player->heroID, 2) << "the next of the line-up stands on the field";
      EXPECT_FALSE(cg->player->isDie);
      Step(60);
      EXPECT_FALSE(Shown(Ingame().lose)) << "and no loss follows the win";
    }
  }
}

TEST_F(MatchEndTest, APauseStretchesTheWinDelayAndLeavingCancelsIt) {
  Play(GameMode::Campaign);
  cg->StartWin();
  Step(60);
  ASSERT_TRUE(Click("PauseButton"));
  EXPECT_EQ(engine::Time::timeScale, 0);
  EXPECT_TRUE(Shown(Ingame().pause));
  // Longer than the whole delay, so a delay that ran on during the pause would show the panel
  // here.
  Step(200);
  EXPECT_FALSE(Shown(Ingame().win));
  ASSERT_TRUE(Click("PauseContinueButton"));
  EXPECT_EQ(engine::Time::timeScale, 1);
  // Only frames outside the pause count: 60 + 70 = 130 is still short of the delay, and the six
  // after it make 136, past the 134 needed.
  Step(kWinFrames - 60 - 4);
  EXPECT_FALSE(Shown(Ingame().win));
  Step(6);
  EXPECT_TRUE(Shown(Ingame().win));

  // Left during the delay: the win never comes.
  const int level = gm->LevelCampaign();
  // Played at the current progress, where a win would raise it, so a win that still came after
  // leaving would show up in LevelCampaign.
  cg->curLevel = level;
  Play(GameMode::Campaign);
  cg->StartWin();
  Step(30);
  cg->LeaveMatch();
  Step(kWinFrames);
  EXPECT_EQ(gm->LevelCampaign(), level);
  EXPECT_FALSE(cg->winPending);
}

TEST_F(MatchEndTest, ATournamentWinAdvancesEveryPairAndTheFinalChangesNoList) {
  Tournament(0);
  Play(GameMode::Tournament);
  const std::vector<int> first = gm->Round1HeroesTournament();
  const int a8 = Achievement(8), a9 = Achievement(9), a10 = Achievement(10), coins = gm->Coin();
  // One draw for each of the seven pairs the user is not in, queued after Play so that draws made
  // while the match opens cannot use them up. A 0 lets the first of the pair through and a 1 the
  // second: pair (2, 3) draws 0 and gives first[2], pair (4, 5) draws 1 and gives first[5]. The
  // user's own pair needs no draw and gives first[0].
  engine::Random::QueueInts({0, 1, 1, 0, 1, 0, 0});
  cg->StartWin();
  Step(kWinFrames);
  ASSERT_TRUE(Shown(Ingame().win));
  EXPECT_EQ(gm->RoundTounament(), 1);
  EXPECT_EQ(gm->Coin(), coins + cg->tournamentData.tournamentData[0].coinValue) << "the round just won pays";
  const std::vector<int> expected{first[0], first[2], first[5], first[7], first[8], first[11], first[12], first[14]};
  EXPECT_EQ(gm->Round2HeroesTournament(), expected);
  EXPECT_EQ(Achievement(8), std::min(a8 + 1, cg->achievementData.Find(8)->number));
  EXPECT_EQ(Achievement(9), std::min(a9 + 1, cg->achievementData.Find(9)->number));
  EXPECT_EQ(Achievement(10), std::min(a10 + 1, cg->achievementData.Find(10)->number));

  // Next leads back to the bracket through a cleared battlefield.
  ASSERT_TRUE(Click("WinNextButton"));
  EXPECT_EQ(UI::ins->field, UIField::MainMenu);
  EXPECT_EQ(PlayerPool::pool->Count(), 0);
  EXPECT_EQ(EnemyPool::pool->Count(), 0);
  EXPECT_EQ(engine::Time::timeScale, 1);

  // The final: two heroes left and round 3. Winning it raises the round to 4, with no further list
  // to fill, so the lists are saved here to show that they stay as they were.
  gm->SetRound4HeroesTournament({1, 22});
  const std::vector<int> r2 = gm->Round2HeroesTournament(), r4 = gm->Round4HeroesTournament();
  gm->SetRoundTounament(3);
  Play(GameMode::Tournament);
  cg->StartWin();
  Step(kWinFrames);
  EXPECT_EQ(gm->RoundTounament(), 4);
  EXPECT_EQ(gm->Round2HeroesTournament(), r2);
  EXPECT_EQ(gm->Round4HeroesTournament(), r4);
}

TEST_F(MatchEndTest, ALossSettlesEachModeAndAQuitAfterwardsPaysNothingMore) {
  struct Case {
    GameMode mode;
    int curEnemy;
    bool paid, replay;
  };
  // Survival pays on wave 6 but not on wave 1, and the other two modes pay nothing. Replay is
  // offered in the campaign alone.
  for (const Case c : {Case{GameMode::Tournament, 0, false, false}, Case{GameMode::Survival, 6, true, false},
                       Case{GameMode::Survival, 1, false, false}, Case{GameMode::Campaign, 0, false, true}}) {
    // Mode times 100 plus wave gives the two survival cases different labels in a failure message.
    SCOPED_TRACE(static_cast<int>(c.mode) * 100 + c.curEnemy);
    Tournament(0);
    Play(c.mode);
    // Set after Play, so that the wave reached is the case's and not the one the match opened
    // with.
    cg->curEnemy = c.curEnemy;
    const int coins = gm->Coin(), gems = gm->Gem();
    cg->Lose();
    EXPECT_EQ(engine::Time::timeScale, 0);
    Step(2);
    UILose& lose = *Ingame().lose;
    ASSERT_TRUE(Shown(&lose));
    EXPECT_EQ(Shown(lose.loseText), !c.paid);
    EXPECT_EQ(Shown(lose.coinImg), c.paid);
    EXPECT_EQ(Shown(lose.replay), c.replay);
    // The shown buttons make one row centred on the panel, with no gap where a hidden one was.
    std::vector<float> row;
    // Listed from left to right, so row holds rising x positions. Centred on the panel, the first
    // and last are mirror images and add up to 0.
    for (const engine::Button* b : {lose.menuButton, lose.storeButton, lose.replay}) {
      if (Shown(b)) row.push_back(b->transform().localPosition.x);
    }
    ASSERT_EQ(row.size(), c.replay ? 3u : 2u);
    EXPECT_NEAR(row.front() + row.back(), 0, 1e-3f);
    EXPECT_GT(row[1] - row[0], 170.0f) << "buttons side by side, not over each other";
    if (c.mode != GameMode::Tournament && c.curEnemy != 1) {
      Shot(c.mode == GameMode::Survival ? "lose_survival" : "lose_campaign");
    }
    // Wave 6 reads row 5, as the table counts from zero, and pays 6 gems besides. The test on paid
    // comes first because curEnemy is 0 in two cases, where curEnemy - 1 would be no valid index.
    const int payCoins = c.paid ? cg->survivalData.survivalData[static_cast<std::size_t>(c.curEnemy - 1)].reward : 0;
    EXPECT_EQ(gm->Coin(), coins + payCoins);
    EXPECT_EQ(gm->Gem(), gems + (c.paid ? c.curEnemy : 0));
    if (c.paid) {
      EXPECT_EQ(lose.coinText->text, std::to_string(payCoins));
      EXPECT_EQ(lose.gemText->text, std::to_string(c.curEnemy));
    }
    if (c.mode == GameMode::Tournament) {
      EXPECT_TRUE(gm->Round1HeroesTournament().empty());
    }
    if (c.mode == GameMode::Survival) {
      // The line-up is emptied in the unpaid wave 1 case too, back to four free places.
      EXPECT_EQ(cg->heroesSurvival, std::vector<int>(4, -1));
    }
    // Quitting the application and a second Lose are two more ways to reach the payout; neither
    // may add to the coins the first Lose gave.
    cg->OnApplicationQuit();
    EXPECT_EQ(gm->Coin(), coins + payCoins) << "the panel paid already";
    cg->Lose();
    Step(2);
    EXPECT_EQ(gm->Coin(), coins + payCoins) << "a match is lost once";
    ASSERT_TRUE(Click("LoseMenuButton"));
  }
}

TEST_F(MatchEndTest, TheLosePanelsReplayStartsTheSameLevelAgain) {
  cg->curLevel = 5;
  Play(GameMode::Campaign);
  cg->Lose();
  Step(2);
  ASSERT_TRUE(Click("LoseReplayButton"));
  EXPECT_FALSE(Ingame().lose->replay->interactable) << "one press, one start";
  // Time for the restart to replace the lost match. MatchEnded has to be false again afterwards,
  // or the new match would count as already over.
  Step(50);
  EXPECT_EQ(cg->curLevel, 5);
  EXPECT_FALSE(Shown(Ingame().lose));
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_FALSE(cg->MatchEnded());
}

TEST_F(MatchEndTest, QuittingFromThePauseLeavesTheMatchAndForfeitsATournament) {
  Tournament(0);
  Play(GameMode::Tournament);
  // Puts an object into the skill pool before quitting, so that the count of 0 below shows the
  // pool was emptied and not that it was never used.
  PoolPrefab* left = SkillPool::pool->Spawn(*Ingame().win->imageReward);
  ASSERT_NE(left, nullptr);
  cg->Pause();
  Step();
  ASSERT_TRUE(Click("PauseQuitButton"));
  EXPECT_EQ(UI::ins->field, UIField::MainMenu);
  EXPECT_EQ(SkillPool::pool->Count(), 0);
  EXPECT_EQ(EnemyPool::pool->Count(), 0);
  EXPECT_EQ(PlayerPool::pool->Count(), 0);
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_TRUE(gm->Round1HeroesTournament().empty());
}

TEST_F(MatchEndTest, NextAfterASurvivalMatchDoesNothing) {
  Play(GameMode::Survival);
  cg->StartWin();
  Step(kWinFrames);
  ASSERT_TRUE(Shown(Ingame().win));
  EXPECT_FALSE(Shown(Ingame().win->replay));
  // Called directly and not by a click, so the check covers the method itself: in survival it must
  // leave the match on screen.
  cg->Next();
  Step();
  EXPECT_EQ(UI::ins->field, UIField::Ingame);
}

// --- The HUD -------------------------------------------------------------------------------------

TEST_F(MatchEndTest, TheBarsShareTheirMaximumAndTheArmourShowsBeyondTheHP) {
  Play(GameMode::Campaign);
  struct Case {
    int hp, armor, maxHP;
    float top, hpBar, armorBar;
  };
  UIGameplay& hud = *Ingame().gameplay;
  // Both bars end at maxHP + armor, 350 + 100 = 450. The HP bar stands at 300 and the armour bar
  // at hp + armor = 400, so 100 of it reaches past the HP. Without armour both end at 350 and
  // stand at 300.
  for (const Case c : {Case{300, 100, 350, 450, 300, 400}, Case{300, 0, 350, 350, 300, 300}}) {
    cg->player->hp = c.hp;
    cg->player->armor = c.armor;
    cg->player->maxHP = c.maxHP;
    hud.UpdateHPBar();
    EXPECT_EQ(hud.HPBar->maxValue, c.top);
    EXPECT_EQ(hud.ArmorBar->maxValue, c.top);
    EXPECT_EQ(hud.HPBar->value, c.hpBar);
    EXPECT_EQ(hud.ArmorBar->value, c.armorBar);
  }
}

TEST_F(MatchEndTest, TheReserveIconsGreyTheHeroesBroughtIn) {
  Play(GameMode::Survival);
  // Three icons serve places 1 to 3, as the hero in place 0 starts and is no reserve. With the
  // index at 2, hero 7 in place 1 has been brought in and is grey, the -1 in place 2 hides its
  // icon, and hero 9 in place 3 keeps its full colour. Sprites sit at hero id - 1.
  cg->heroesSurvival = {3, 7, -1, 9};
  cg->heroIndexSurvival = 2;
  UIGameplay& hud = *Ingame().gameplay;
  hud.UpdateHeroIcon();
  ASSERT_EQ(hud.heroesSurvival.size(), 3u);
  EXPECT_TRUE(Shown(hud.heroesSurvival[0]));
  EXPECT_EQ(hud.heroesSurvival[0]->sprite, hud.icons[6]);
  EXPECT_EQ(hud.heroesSurvival[0]->color.r, 0.5f);
  EXPECT_FALSE(Shown(hud.heroesSurvival[1]));
  EXPECT_TRUE(Shown(hud.heroesSurvival[2]));
  EXPECT_EQ(hud.heroesSurvival[2]->sprite, hud.icons[8]);
  EXPECT_EQ(hud.heroesSurvival[2]->color.r, 1.0f);
  // The line-up still holds heroes here, so it is the mode that must hide the icons.
  cg->gameMode = GameMode::Campaign;
  hud.UpdateHeroIcon();
  for (const engine::Image* icon : hud.heroesSurvival) EXPECT_FALSE(Shown(icon));
}

TEST_F(MatchEndTest, TheItemButtonShowsTheEquippedItemOutsideATournament) {
  struct Case {
    GameMode mode;
    int item;
    bool shown;
  };
  // An item id of -1 means none is equipped. The last case has item 2 equipped and hides the
  // button because of the mode.
  for (const Case c : {Case{GameMode::Campaign, 2, true}, Case{GameMode::Campaign, -1, false},
                       Case{GameMode::Tournament, 2, false}}) {
    gm->SetItemID(c.item);
    cg->gameMode = c.mode;
    // Show is called again for each case, since the button's state is worked out when the screens
    // are shown.
    Ingame().Show(true);
    EXPECT_EQ(Shown(Ingame().itemBtn), c.shown);
    if (c.shown) {
      EXPECT_EQ(Ingame().itemBtn->GetComponent<engine::Image>()->sprite, Ingame().itemSprite[2]);
    }
  }
}

TEST_F(MatchEndTest, AMatchInProgressShowsBothHeroesTheirSliversOfHealthThePauseAndTheWin) {
  // The shipped heroes where they are built, so the picture shows the match as played.
  for (std::size_t i = 0; i < shippedPlayers.size(); ++i) {
    // Places without a shipped template keep what BuildHeroes left there. One index serves all
    // four lists, so the other three must be at least as long as shippedPlayers.
    if (shippedPlayers[i] != nullptr) cg->players[i] = shippedPlayers[i];
    if (shippedEnemies[i] != nullptr) cg->enemies[i] = shippedEnemies[i];
  }
  gm->SetItemID(0);
  cg->curLevel = 0;
  enemyHero = 1;
  Play(GameMode::Campaign);
  ASSERT_EQ(cg->activeEnemys.size(), 1u);
  PlayerAnim* enemy = cg->activeEnemys.front();
  // Both heroes come into the view, alive; the computer's with its bar over it (the user's
  // health is the HUD's).
  const engine::Camera& camera = *engine::Camera::main();
  // In view means the hero's position lies strictly inside the camera's rectangle, half its size
  // either way from the centre. Depth plays no part.
  const auto inView = [&camera](const PlayerAnim& hero) {
    const engine::Vector3 at = hero.transform().position();
    return std::abs(at.x - camera.centre().x) < camera.halfExtents().x &&
           std::abs(at.y - camera.centre().y) < camera.halfExtents().y;
  };
  EXPECT_GE(StepUntil([&] { return inView(*cg->player) && inView(*enemy); }), 0) << "both heroes in the view";
  Step(30);
  EXPECT_TRUE(inView(*cg->player));
  EXPECT_TRUE(inView(*enemy));
  EXPECT_FALSE(cg->player->isDie);
  EXPECT_FALSE(enemy->isDie);
  EXPECT_TRUE(Shown(enemy->hpBar));
  // A sliver of health left still shows on both bars and on the HUD's; none left shows none.
  UIGameplay& hud = *Ingame().gameplay;
  // 1 HP is a smaller share than the sliver, so the bar's true value stays below kBarSliver while
  // the part drawn is raised to it. The hero's bar and the HUD's are refreshed by separate calls.
  cg->player->hp = 1;
  enemy->hp = 1;
  enemy->UpdateHPBar();
  hud.UpdateHPBar();
  for (const engine::Slider* bar : {enemy->hpBar, hud.HPBar}) {
    EXPECT_LT(bar->normalizedValue(), widgets::kBarSliver);
    EXPECT_FLOAT_EQ(bar->FillShown(), widgets::kBarSliver);
  }
  Shot("match");
  EXPECT_FLOAT_EQ(hud.HPBar->fill->fillAmount, widgets::kBarSliver) << "as drawn";
  // The minimum must not apply to an empty bar, or a dead hero would seem to have health left. The
  // UpdateHPBar below brings the bar back to the real 1 HP.
  enemy->hpBar->value = 0;
  EXPECT_FLOAT_EQ(enemy->hpBar->FillShown(), 0);
  enemy->UpdateHPBar();
  // The pause panel with the effects switched off, then on again.
  cg->Pause();
  Step();
  Ingame().pause->TurnOnOffEffect();
  Step();
  EXPECT_TRUE(Shown(Ingame().pause));
  EXPECT_EQ(Ingame().pause->effect->sprite, Ingame().pause->effectOff);
  EXPECT_EQ(engine::Time::timeScale, 0);
  Shot("pause_effects_off");
  // A second toggle undoes the first, so the effects are on again before the match goes on.
  Ingame().pause->TurnOnOffEffect();
  // Has to come before StartWin: the win delay stands still while the time scale is 0, and the
  // panel would not appear within the steps below.
  cg->Continue();
  Step();
  // And the win panel over it, with its two reward rows.
  cg->StartWin();
  Step(kWinFrames + 10);
  EXPECT_TRUE(Shown(Ingame().win));
  EXPECT_EQ(Rows().size(), 2u);
  Shot("match_win");
}

// Escape on the desktop, a phone's back button: the match's own pause and continue.
TEST_F(MatchEndTest, TheBackKeyPausesTheMatchGoesOnWithItAndLeavesItsEndAlone) {
  for (const engine::KeyCode key : {engine::KeyCode::Escape, engine::KeyCode::Back}) {
    // On the second key this leaves the match that the first one won, so each key starts with a
    // new match.
    Play(GameMode::Campaign);
    PressKey(key);
    EXPECT_TRUE(Shown(Ingame().pause));
    EXPECT_EQ(engine::Time::timeScale, 0);
    PressKey(key);
    EXPECT_FALSE(Shown(Ingame().pause));
    EXPECT_EQ(engine::Time::timeScale, 1);
    cg->StartWin();
    Step(kWinFrames + 10);
    ASSERT_TRUE(Shown(Ingame().win));
    // With the win panel up, the key must neither open the pause nor close the panel, and time
    // must keep running.
    PressKey(key);
    EXPECT_TRUE(Shown(Ingame().win));
    EXPECT_FALSE(Shown(Ingame().pause));
    EXPECT_EQ(engine::Time::timeScale, 1);
  }
}
