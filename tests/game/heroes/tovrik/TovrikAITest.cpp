// The time-rewind hero as a computer hero at his four behaviour levels (the fifth is driven by
// his fourth), on his shipped templates, against a user's test hero that stands where the test
// puts it: the opener each level picks by its roll, the strokes each level's attack makes in
// order, the reaction each level gives to the user's skills, and a fresh start at every spawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/weapon/Weapon.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/heroes/tovrik/TovrikAI3.hpp"
#include "game/heroes/tovrik/TovrikAI4.hpp"
#include "game/heroes/tovrik/TovrikLevel.hpp"
#include "tests/game/heroes/tovrik/TovrikFixture.hpp"
#include "tests/game/support/ComputerHeroFixture.hpp"

using namespace game;

class TovrikAITest : public gametest::ComputerHeroFixture<gametest::TovrikFixture, EnemyAI> {
 protected:
  TovrikAITest() { userDamage = 10; }

  // The movedAvoid of whichever level drives him.
  [[nodiscard]] bool MovedAvoid() const {
    if (auto* l = dynamic_cast<SkeletonAI*>(ai)) return l->movedAvoid;
    if (auto* l = dynamic_cast<TovrikUpperLevel*>(ai)) return l->movedAvoid;
    return false;
  }
};

enum class Opener { Straight, Wavy, Waiting };

TEST_F(TovrikAITest, EachLevelPicksItsOpenerByItsRoll) {
  struct Case {
    int level;
    int roll;
    Opener opener;
  } cases[] = {
      {1, 99, Opener::Straight}, {2, 54, Opener::Straight}, {2, 55, Opener::Wavy},
      {3, 29, Opener::Straight}, {3, 30, Opener::Wavy},     {3, 69, Opener::Wavy},
      {3, 70, Opener::Waiting},  {4, 99, Opener::Straight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll);
    Restart();
    // Levels 1 and 4 draw no opener roll: the queue's first value goes to nothing that matters.
    const bool rolls = c.level == 2 || c.level == 3;
    Spawn(c.level, 6, -4, rolls ? std::vector<int>{c.roll, 3} : std::vector<int>{});
    const engine::Vector3 dir = ai->dirMove;
    switch (c.opener) {
      case Opener::Straight: EXPECT_FLOAT_EQ(dir.x, 10); EXPECT_EQ(dir.y, 0); break;
      case Opener::Wavy: EXPECT_FLOAT_EQ(dir.x, 10); EXPECT_EQ(dir.y, 3); break;
      case Opener::Waiting: EXPECT_EQ(dir.x, 0); EXPECT_EQ(dir.y, 0); break;
    }
    if (c.opener == Opener::Waiting) {
      // He stands: no step in the opening lock, none after it while the user's hero is far.
      Step(240);
      EXPECT_FLOAT_EQ(hero->transform().position().x, -4);
    }
  }
}

TEST_F(TovrikAITest, LevelsThreeAndFourStrikeInANearReachAndOpenFromAFarOne) {
  struct Case {
    int level;
    float gap;
    int lanes;
    bool nearOut, farOut;
  } cases[] = {
      {3, 2.2f, 0, false, false}, {3, 2.21f, 0, true, false}, {3, 0.4f, 1, false, false}, {3, 0.39f, 0, true, false},
      {3, 3.7f, 1, true, false},  {3, 3.71f, 0, true, true},  {3, 1.0f, 2, true, true},   {4, 2.2f, 1, false, false},
      {4, 0.3f, 0, true, false},  {4, 2.8f, 0, true, false},  {4, 2.81f, 0, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " gap " << c.gap << " lanes " << c.lanes);
    Restart();
    Spawn(c.level, 0, 0);
    Place(hero, c.gap);
    Place(user, 0, kGround + 0.3f * static_cast<float>(c.lanes));
    auto* level = dynamic_cast<TovrikUpperLevel*>(ai);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->CheckOutOfRange(), c.nearOut);
    EXPECT_EQ(level->CheckOutOfRange2(), c.farOut);
  }
}

TEST_F(TovrikAITest, TheWavyOpenersWalkEachBurstWholeThoughTheUserComesIntoReach) {
  struct Case {
    int level;
    float gap;  // out of his opening reach by a few steps
  } cases[] = {{2, 1.6f}, {3, 4.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    Restart();
    // The wavy roll, no slant, the longest burst the level allows.
    Spawn(c.level, c.gap, 0, {55, 0, 1000});
    Unlock(hero);  // no opening lock: the burst walks from its first frame
    const float x = hero->transform().position().x;
    Step(30);
    EXPECT_EQ(Clip(hero), "move") << "still walking, past the point where he came into reach";
    EXPECT_GT(hero->transform().position().x - x, 1.2f);
  }
}

TEST_F(TovrikAITest, EachLevelsAttackMakesItsStrokesInOrder) {
  struct Case {
    int level;
    float userX;  // Tovrik stands at 0
    std::vector<int> rolls;
    std::vector<std::string> strokes;
    std::vector<std::string> never;  // within 20 s
  } cases[] = {
      // One hit, then the blade.
      {1, 1.0f, {}, {"attack1", "skill1"}, {"skill2", "skill3_1", "skill4_1", "slip_1", "attack2"}},
      // The dash, the blade, the teleport strike, then one hit.
      {2, 1.0f, {0}, {"skill3_1", "skill1", "skill3_2", "skill3_3", "attack1"}, {"skill2", "skill4_1", "slip_1"}},
      // From 3.7 away: the zone, the dash, the blade, the teleport strike.
      {3, 3.5f, {0}, {"skill2", "skill3_1", "skill1", "skill3_2", "skill3_3"}, {"skill4_1", "slip_1"}},
      // From 2.8 away: the blade and never more than one first hit at a time.
      {4, 2.5f, {}, {"skill1", "attack1"}, {"attack2", "skill2", "skill3_1", "skill4_1", "slip_1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    Restart();
    Spawn(c.level, c.userX, 0, c.rolls);
    const std::vector<std::string> seen = Watch(100, 60 * 20);
    ASSERT_GE(seen.size(), c.strokes.size());
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + static_cast<long>(c.strokes.size())),
              c.strokes);
    for (const std::string& clip : c.never) {
      EXPECT_EQ(std::count(seen.begin(), seen.end(), clip), 0) << clip;
    }
    EXPECT_GT(std::count(seen.begin(), seen.end(), "attack1"), 1) << "he goes on fighting";
  }
}

TEST_F(TovrikAITest, ATeleportStrikeLandsOnTheUsersHeroInItsLane) {
  Spawn(2, 1.0f, 0, {0});
  Place(user, 1.0f, kGround + 0.3f);  // one lane up: still in reach
  ASSERT_GT(StepUntil([&] { return Clip(hero) == hero->skill3_3; }, 60 * 10), 0);
  EXPECT_NEAR(hero->transform().position().x, 1.0f, 1e-4f);
  EXPECT_EQ(hero->lane, user->lane);
  EXPECT_EQ(hero->weapons[TovrikAnim::kStrikeSlot]->lane, user->lane);
}

TEST_F(TovrikAITest, LevelFourHitsOnlyInStrikingReachElseWalksABurstAimedOnce) {
  struct Case {
    float userX;  // within his far reach of 2.8: he attacks at once
    bool hits;
  } cases[] = {{2.0f, true}, {0.5f, true}, {0.3f, false}, {2.5f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.userX);
    Restart();
    Spawn(4, c.userX, 0);
    hero->hasSkill1 = false;  // the blade on cooldown: the attack is the hit alone
    const int frames = StepUntil([&] { return Clip(hero) == "attack1" || Clip(hero) == "move"; }, 60 * 4);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(Clip(hero), c.hits ? "attack1" : "move");
    if (!c.hits) {
      // The burst was aimed at where the user's hero stood; it is not followed.
      const engine::Vector3 aim = ai->dirMove;
      Place(user, c.userX, kGround + 0.6f);
      Step(5);
      EXPECT_FLOAT_EQ(ai->dirMove.y, aim.y);
      EXPECT_EQ(Clip(hero), "move");
    }
  }
}

// --- Reactions ---------------------------------------------------------------------------------

TEST_F(TovrikAITest, EachLevelsReactionToTheUsersSkill) {
  struct Case {
    int level;
    bool skill3;       // skill 3 ready
    bool windowOpen;   // skill 3's window open
    const char* reaction;  // "walk", "dash", "strike", "none"
  } cases[] = {
      {1, true, false, "none"},  {2, true, false, "walk"},    {2, false, false, "walk"},
      {3, true, false, "dash"},  {3, true, true, "strike"},   {3, false, false, "none"},
      {4, true, false, "none"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " skill 3 " << c.skill3 << " window " << c.windowOpen);
    Restart();
    Spawn(c.level, 0, -5, {0});
    Step(170);  // past the opening lock
    Unlock(hero);
    hero->hasSkill3 = c.skill3;
    hero->isUseSkill3 = c.windowOpen;
    engine::Random::ClearQueue();
    engine::Random::QueueInts({2});  // level 2's slant
    const float x = hero->transform().position().x;
    user->StartRoutine(user->OnUseSkill());
    Step();
    const std::string reaction = c.reaction;
    EXPECT_EQ(Clip(hero) == "skill3_1", reaction == "dash");
    EXPECT_EQ(Clip(hero) == "skill3_2", reaction == "strike");
    if (reaction == "dash") {
      EXPECT_EQ(hero->transform().localScale.x, -1.0f) << "turned toward the user's hero";
    }
    if (reaction == "walk") {
      EXPECT_TRUE(ai->isOnAvoid);
      EXPECT_FLOAT_EQ(ai->dirMove.x, (x - 0) * 4);
      EXPECT_FLOAT_EQ(ai->dirMove.y, 2);
      Step(30);
      EXPECT_LT(hero->transform().position().x, x) << "away from the user's hero";
    }
    EXPECT_EQ(MovedAvoid(), c.level == 2 || c.level == 3) << "levels 1 and 4 never react";
  }
}

TEST_F(TovrikAITest, LevelThreeReactsAtMostOnceInTwoPointEightSeconds) {
  Spawn(3, 0, -5, {0});
  hero->speed = 0;  // he stays out of reach: no attack of his own casts skill 3 meanwhile
  Step(170);
  Unlock(hero);
  hero->hasSkill3 = false;  // a reaction that casts nothing still counts
  auto* level = dynamic_cast<TovrikAI3*>(ai);
  ASSERT_NE(level, nullptr);
  user->StartRoutine(user->OnUseSkill());
  Step();
  EXPECT_TRUE(level->avoided);
  EXPECT_TRUE(level->movedAvoid);
  Step(60);
  hero->hasSkill3 = true;
  Unlock(hero);
  user->StartRoutine(user->OnUseSkill());
  Step();
  EXPECT_NE(Clip(hero), "skill3_1") << "1 s after a reaction: none";
  Step(60 * 2);
  Unlock(hero);
  user->StartRoutine(user->OnUseSkill());
  Step();
  EXPECT_EQ(Clip(hero), "skill3_1") << "past 2.8 s: he reacts again";
}

// --- A fresh start at every spawn -----------------------------------------------------------

TEST_F(TovrikAITest, ALevelLeftMidReactionComesBackToLifeAtItsNextSpawn) {
  for (int level : {2, 3, 4}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    Restart();
    Spawn(level, 6, -4, {0});
    // As if he went back to his pool while a reaction waited on his skill lock.
    ai->isOnAvoid = true;
    if (auto* l = dynamic_cast<TovrikLevel*>(ai)) l->isAttack = true;
    if (auto* l = dynamic_cast<TovrikUpperLevel*>(ai)) l->isAttack = true;
    if (auto* l = dynamic_cast<TovrikAI3*>(ai)) l->avoided = true;
    hero->isUseSkill3 = true;
    cg->activeEnemys.clear();
    EnemyPool::pool->Despawn(hero);
    TovrikAnim* again = ComputerHero(-4, level, {0});
    ASSERT_EQ(again, hero) << "the pool gives the same hero back";
    EXPECT_FALSE(ai->isOnAvoid);
    EXPECT_FALSE(hero->isUseSkill3);
    if (auto* l = dynamic_cast<TovrikLevel*>(ai)) {
      EXPECT_FALSE(l->isAttack);
    }
    if (auto* l = dynamic_cast<TovrikUpperLevel*>(ai)) {
      EXPECT_FALSE(l->isAttack);
    }
    if (auto* l = dynamic_cast<TovrikAI3*>(ai)) {
      EXPECT_FALSE(l->avoided);
    }
    // Not inert: he walks in after the opening lock and fights.
    EXPECT_GT(StepUntil([&] { return Clip(hero).rfind("attack", 0) == 0 || Clip(hero).rfind("skill", 0) == 0; },
                        60 * 10),
              0);
  }
}

TEST_F(TovrikAITest, LevelFiveIsDrivenByHisFourth) {
  Spawn(5, 6, -4);
  EXPECT_NE(dynamic_cast<TovrikAI4*>(ai), nullptr);
}
