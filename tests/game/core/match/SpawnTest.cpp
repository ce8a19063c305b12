// The spawners and the stat formulas of the three modes.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/CameraRig.hpp"
#include "engine/ui/Slider.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/core/pool/PlayerPool.hpp"
#include "tests/game/core/match/MatchFixture.hpp"

using namespace game;

// Calls the spawners directly, without a mode start and its wait, so each test has to build the
// heroes, the stats and the queue that its spawners read.
class SpawnTest : public gametest::MatchFixture {};

TEST_F(SpawnTest, CampaignEnemyScalesItsFirstLevelStatsByTheFactor) {
  BuildHeroes({1, 3});
  SelectHero(1, 1, 10, 100);
  // Row 2 is hero 3: damage 40, health 101. The odd health makes 101 × 1.5 land on 151.5, so
  // rounding (152) can be told from cutting off (151).
  cg->heroData.heroData[2].levels[0] = {40, 101};
  CampaignLevel(0, {{3, 1, 1.5f, 2}});
  // Builds the queue from the level, so it has to come after CampaignLevel.
  cg->RandomListEnemy();
  cg->SpawnPlayer();
  cg->SpawnEnemyCampaign();
  ASSERT_EQ(cg->activeEnemys.size(), 1u);
  PlayerAnim* enemy = cg->activeEnemys[0];
  EXPECT_EQ(enemy->heroID, 3) << "taken from enemies[2]";
  EXPECT_EQ(enemy->hp, 152);  // round(151.5)
  EXPECT_EQ(enemy->maxHP, 152);
  EXPECT_EQ(enemy->damage, 60);
  EXPECT_EQ(enemy->hpBar->maxValue, 152);
  EXPECT_EQ(enemy->hpBar->value, 152);
  EXPECT_EQ(enemy->typeAI, 1);
  EXPECT_EQ(enemy->gameObject()->tag, "Enemy");
  EXPECT_EQ(enemy->gameObject()->layer, 11);
  EXPECT_EQ(enemy->body->tag, "Enemy");
  EXPECT_EQ(enemy->body->layer, 11);
  // The queue held one enemy, so the first to come is also the last.
  EXPECT_TRUE(cg->isLastestEnemy);
  cg->SpawnEnemyCampaign();
  EXPECT_EQ(cg->activeEnemys.size(), 1u) << "an empty queue spawns no one";
}

TEST_F(SpawnTest, UserHeroTakesTheSelectedHerosStatsWhateverItPlays) {
  BuildHeroes({1, 2, 5});
  // Hero 2 is selected while hero 5 plays from the line-up: the body comes from one and the 55
  // damage and 640 health from the other.
  SelectHero(2, 7, 55, 640);
  cg->heroesSurvival = {5, -1, -1, -1};
  cg->heroIndexSurvival = 0;
  cg->SpawnPlayerSurvival();
  ASSERT_NE(cg->player, nullptr);
  EXPECT_EQ(cg->player->heroID, 5);
  EXPECT_EQ(cg->player->damage, 55);
  EXPECT_EQ(cg->player->hp, 640);
  EXPECT_EQ(cg->player->maxHP, 640);
  EXPECT_EQ(cg->player->gameObject()->tag, "Player");
  EXPECT_EQ(cg->player->gameObject()->layer, 10);
  EXPECT_EQ(cg->player->body->layer, 10);
  EXPECT_EQ(cg->camera->targets.front(), &cg->player->transform());
}

TEST_F(SpawnTest, TournamentOpponentIsAMultipleOfTheUsersHero) {
  BuildHeroes({1, 4});
  SelectHero(1, 3, 80, 1000);
  // Round 2, counted from 0, uses the third round's pair and row 2 of the tournament data. Health
  // becomes 1000 × 1.2 = 1200 and damage 80 × 0.85 = 68.
  gm->SetRoundTounament(2);
  gm->SetRound3HeroesTournament({1, 4});
  cg->tournamentData.tournamentData[2].hp = 1.2f;
  cg->tournamentData.tournamentData[2].damage = 0.85f;
  cg->SpawnPLayerTournament();
  cg->SpawnEnemyTournament();
  ASSERT_NE(cg->player, nullptr);
  // The user's hero is mirrored and stands as far left of the centre as the opponent stands right.
  EXPECT_EQ(cg->player->transform().localScale.x, -1);
  EXPECT_EQ(cg->player->transform().position().x, -4.7f);
  ASSERT_EQ(cg->activeEnemys.size(), 1u);
  PlayerAnim* enemy = cg->activeEnemys[0];
  EXPECT_EQ(enemy->heroID, 4);
  EXPECT_EQ(enemy->hp, 1200);
  EXPECT_EQ(enemy->maxHP, 1200);
  EXPECT_EQ(enemy->damage, 68);
  EXPECT_EQ(enemy->typeAI, 3);
  EXPECT_EQ(enemy->transform().position().x, 4.7f);
  EXPECT_EQ(cg->curEnemy, 1);
}

TEST_F(SpawnTest, BossLevelSpawnsTwoPerCallUntilTheQueueRunsOut) {
  BuildHeroes({1});
  SelectHero(1, 1, 10, 100);
  struct Case {
    int level;
    int amount;
    // Levels 4 and 9, counted from 0, spawn in pairs and level 3 one by one. Three enemies on
    // level 4 come as 2, 1, 0: the second call takes the single one left, and a call on an empty
    // queue adds nobody.
    std::vector<int> perCall;
  } cases[] = {{4, 3, {2, 1, 0}}, {9, 2, {2, 0}}, {3, 3, {1, 1, 1, 0}}};
  for (const Case& c : cases) {
    CampaignLevel(c.level, {{1, c.amount, 1, 1}});
    // The spawners carry on from these values, so each case has to reset them itself.
    cg->activeEnemys.clear();
    cg->curEnemy = 0;
    cg->isLastestEnemy = false;
    cg->RandomListEnemy();
    cg->SpawnPlayer();
    for (std::size_t call = 0; call < c.perCall.size(); ++call) {
      const std::size_t before = cg->activeEnemys.size();
      cg->SpawnEnemyCampaign();
      EXPECT_EQ(cg->activeEnemys.size() - before, static_cast<std::size_t>(c.perCall[call]))
          << "level " << c.level << " call " << call;
      // On level 4 the flag is down after the first call (2 of 3), goes up with the second and
      // stays up through the empty third.
      EXPECT_EQ(cg->isLastestEnemy, cg->curEnemy == c.amount);
    }
  }
}

TEST_F(SpawnTest, CampaignEnemiesStandAtLeastSevenFromTheUsersHero) {
  BuildHeroes({1});
  SelectHero(1, 1, 10, 100);
  // A fixed seed makes the drawn positions the same on every run.
  engine::Random::Seed(7);
  CampaignLevel(0, {{1, 40, 1, 1}});
  cg->RandomListEnemy();
  cg->SpawnPlayer();
  // With the user at 3, seven to either side leaves x at most -4 or at least 10.
  cg->player->transform().SetPosition({3, -0.15f, 0});
  for (int i = 0; i < 30; ++i) cg->SpawnEnemyCampaign();
  for (PlayerAnim* enemy : cg->activeEnemys) {
    const engine::Vector3 p = enemy->transform().position();
    EXPECT_TRUE(p.x <= -4 || p.x >= 10) << p.x;
    EXPECT_GE(p.y, cg->leftDown.y);
    EXPECT_LE(p.y, cg->upRight.y);
  }
  // From 10, x = 0 is ten away, so exactly 0 is expected here rather than another place.
  cg->player->transform().SetPosition({10, -0.15f, 0});
  cg->SpawnEnemyCampaign();
  EXPECT_EQ(cg->activeEnemys.back()->transform().position().x, 0) << "x = 0 is already far enough";
}

TEST_F(SpawnTest, SurvivalSkipsAWaveWhileMoreThanTwoStandAndStillCountsIt) {
  BuildHeroes({1, 2, 3});
  SelectHero(1, 1, 10, 100);
  cg->RandomListEnemySurvival();
  ASSERT_EQ(cg->enemySurvival.size(), 30u);
  // Entries are template indices from 0, not hero ids, so the 1 set below brings in hero 2.
  for (int k : cg->enemySurvival) EXPECT_TRUE(k >= 0 && k < 12);
  cg->enemySurvival[0] = 1;
  cg->enemySurvival[1] = 2;
  cg->survivalData.survivalData[0] = {10, 3, 3};
  // The last number is how many come: two here, which takes the field from two to four further
  // down.
  cg->survivalData.survivalData[1] = {20, 4, 2};
  cg->SpawnPlayer();
  cg->SpawnEnemySurvival();
  ASSERT_EQ(cg->activeEnemys.size(), 3u);
  EXPECT_EQ(cg->curEnemy, 1);
  for (PlayerAnim* e : cg->activeEnemys) {
    EXPECT_EQ(e->heroID, 2);
    EXPECT_EQ(e->hp, cg->heroData.heroData[1].levels[0].health);
    EXPECT_EQ(e->typeAI, 2);
  }
  cg->SpawnEnemySurvival();  // three stand, the dying one among them
  EXPECT_EQ(cg->activeEnemys.size(), 3u);
  EXPECT_EQ(cg->curEnemy, 2);
  // Shortens the list without despawning anyone. Two standing is not more than two, so the wave
  // comes this time.
  cg->activeEnemys.resize(2);
  cg->curEnemy = 1;
  cg->SpawnEnemySurvival();
  EXPECT_EQ(cg->activeEnemys.size(), 4u);
  cg->curEnemy = 30;
  cg->activeEnemys.clear();
  cg->SpawnEnemySurvival();
  EXPECT_EQ(cg->curEnemy, 30) << "after the last wave nothing moves on";
}

TEST_F(SpawnTest, SurvivalsLastWaveComeOrSkippedMakesTheNextDeathTheLast) {
  BuildHeroes({1, 2, 3});
  SelectHero(1, 1, 10, 100);
  cg->RandomListEnemySurvival();
  cg->SpawnPlayer();
  for (int standing : {0, 3}) {
    SCOPED_TRACE(standing == 0 ? "the last wave comes" : "the last wave is skipped");
    cg->isLastestEnemy = false;
    // Copies of the user's hero serve as fillers, since the skip depends on how many entries there
    // are: 0 lets the wave in, 3 holds it back.
    cg->activeEnemys.assign(static_cast<std::size_t>(standing), cg->player);
    // With 30 waves this is 28. The first call moves it to 29, with one wave left, and the second
    // to 30, where the flag must go up.
    cg->curEnemy = static_cast<int>(cg->enemySurvival.size()) - 2;
    cg->SpawnEnemySurvival();
    EXPECT_FALSE(cg->isLastestEnemy) << "one wave is still to come";
    cg->SpawnEnemySurvival();
    EXPECT_TRUE(cg->isLastestEnemy);
    cg->activeEnemys.clear();
    // Clearing the list drops just the pointers; the enemies also have to go back to the pool
    // before the next case.
    EnemyPool::pool->DespawnAll();
  }
}

TEST_F(SpawnTest, LineUpWithGapsBringsInEachHeroThenRunsOut) {
  BuildHeroes({1, 2, 5});
  SelectHero(1, 1, 10, 100);
  // The first call takes slot 0 and leaves the index at 1; the second skips the gap, takes slot 2
  // and leaves it at 3; the third finds slot 3 empty.
  cg->heroesSurvival = {2, -1, 5, -1};
  cg->heroIndexSurvival = 0;
  cg->SpawnPlayerSurvival();
  EXPECT_EQ(cg->player->heroID, 2);
  EXPECT_EQ(cg->heroIndexSurvival, 1);
  PlayerAnim* first = cg->player;
  // Moved away from where it spawned, so that the newcomer's x of 2.5 can only come from the hero
  // it replaces.
  first->transform().SetPosition({2.5f, -1, 0});
  cg->SpawnPlayerSurvival();
  EXPECT_EQ(cg->player->heroID, 5);
  EXPECT_EQ(cg->heroIndexSurvival, 3);
  EXPECT_EQ(cg->player->transform().position().x, 2.5f) << "the newcomer takes the fallen hero's place";
  PlayerAnim* second = cg->player;
  cg->SpawnPlayerSurvival();
  EXPECT_EQ(cg->player, second) << "no slot is left: the match is lost, no one spawns";
}

TEST_F(SpawnTest, AHeroNotBuiltYetIsStoodInForByTheFirstBuiltOne) {
  // Only hero 2 is built here, whatever the shipped roster holds.
  std::fill(cg->players.begin(), cg->players.end(), nullptr);
  std::fill(cg->enemies.begin(), cg->enemies.end(), nullptr);
  BuildHeroes({2});
  // Hero 7 has a stat row but no template here, so the spawn must find another body and still use
  // these stats.
  SelectHero(7, 1, 10, 100);
  engine::Log::StartCapture();
  cg->SpawnPlayer();
  // The capture ends before the assertions, so a failing one cannot leave it running.
  const std::string log = engine::Log::StopCapture();
  ASSERT_NE(cg->player, nullptr);
  EXPECT_EQ(cg->player->heroID, 2);
  EXPECT_NE(log.find("hero 7"), std::string::npos) << log;
  EXPECT_NE(log.find("hero 2"), std::string::npos) << log;
  EXPECT_EQ(cg->player->damage, 10) << "the stats stay the selected hero's";
}
