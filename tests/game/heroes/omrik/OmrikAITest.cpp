// The gunner as a computer hero at his four behaviour levels, on his shipped templates, against
// a user's hero that stands where the test puts it: the openers each level picks by its roll,
// the passes of each level's attack script, the dodge tables, and the count of attack calls each
// level keeps itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/core/pool/EnemyPool.hpp"
#include "game/heroes/omrik/OmrikAI.hpp"
#include "tests/game/heroes/omrik/OmrikFixture.hpp"
#include "tests/game/support/Opener.hpp"
#include "tests/game/support/PassRow.hpp"

using namespace game;

class OmrikAITest : public gametest::OmrikFixture {
 protected:
  static constexpr int kUser = 3;  // a test hero

  void SetUp() override {
    OmrikFixture::SetUp();
    BuildHeroes({kUser});
  }

  // The user's hero at x, then the gunner at `level` at gunnerX; the rolls are drawn from the
  // gunner's spawn step on.
  void Spawn(int level, float userX, float gunnerX, const std::vector<int>& rolls = {}) {
    user = SpawnUser(kUser, userX);
    ASSERT_NE(user, nullptr);
    gunner = ComputerOmrik(gunnerX, level, rolls);
    ASSERT_NE(gunner, nullptr);
    auto* selector = gunner->GetComponent<ControlAI>();
    ASSERT_NE(selector, nullptr);
    ASSERT_EQ(selector->AI.size(), 5u) << "four levels, the fourth standing in for a fifth";
    ai = dynamic_cast<OmrikLevel*>(selector->AI[static_cast<std::size_t>(level - 1)]);
    ASSERT_NE(ai, nullptr);
    ASSERT_TRUE(ai->enabled());
  }

  // Runs frames and notes what the gunner starts: his shots, skills and dash, and "back" or "in"
  // for a walk away from or toward the user's hero. Stops after `frames` or once `until` has
  // been noted `times` times.
  std::vector<std::string> Watch(int frames, const std::string& until = "", int times = 1) {
    std::vector<std::string> seen;
    std::string main = Clip(gunner);
    int hits = 0;
    for (int f = 0; f < frames; ++f) {
      const float before = gunner->transform().position().x;
      Step();
      const std::string now = Clip(gunner);
      std::string noted;
      if (now != main && now != "idle" && now != "move" && now != "reload" && now != "slip_2" && now != "slip_3") {
        noted = now;
      }
      const float moved = gunner->transform().position().x - before;
      const float away = user->transform().position().x < before ? 1.0f : -1.0f;
      if (noted.empty() && now == "move" && std::abs(moved) > 0.001f) noted = moved * away > 0 ? "back" : "in";
      main = now;
      if (noted.empty() || (!seen.empty() && seen.back() == noted && (noted == "back" || noted == "in"))) continue;
      seen.push_back(noted);
      if (noted == until && ++hits >= times) return seen;
    }
    return seen;
  }

  PlayerAnim* user = nullptr;
  OmrikAnim* gunner = nullptr;
  OmrikLevel* ai = nullptr;
};

using gametest::Opener;

struct OpenerCase {
  int level;
  int roll;
  Opener opener;
};

TEST_F(OmrikAITest, EachLevelPicksItsOpenerByItsRoll) {
  const OpenerCase cases[] = {
      {1, 99, Opener::Straight}, {2, 54, Opener::Straight}, {2, 55, Opener::Wavy},
      {3, 49, Opener::Straight}, {3, 50, Opener::Wavy},     {4, 59, Opener::Straight},
      {4, 60, Opener::Wavy},
  };
  for (const OpenerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll);
    Restart();
    // 8 apart, beyond his shot range: the opener's first step shows its kind.
    Spawn(c.level, 4, -4, {c.roll, 3});  // the roll, then the wavy opener's slant
    gametest::ExpectOpener(ai->dirMove, c.opener);
  }
}

using gametest::PassRow;

TEST_F(OmrikAITest, EachPassFollowsItsLevelsScript) {
  const PassRow cases[] = {
      // Spawned in reach: the burst's calls fall in the opening lock and still count, so the
      // first pass has no shot. Then two shots a pass, the cycle going on where it stopped.
      // After two retreats the user's hero is beyond his range: the move phase walks him in.
      {1, 3, {}, {"back", "skill1", "attack1", "attack2", "back", "in", "attack3", "attack4", "back"}},
      {2, 2, {0, 10}, {"back", "skill1", "attack1", "attack2", "back"}},
      {2, 2, {0, 60}, {"back", "skill2", "attack1", "attack2", "back"}},
      // One shot, the trap, aimed shot and grenade chain, 40 steps away, at once again.
      {3, 3, {0}, {"skill3", "skill2", "skill1", "back", "attack1", "back", "attack2"}},
      // Close: the barrage leads, then a trap, back, in again, and by the roll the aimed shot and
      // the grenade.
      {4, 2, {0, 10}, {"skill4", "skill3", "back", "in", "skill2", "skill1", "attack1"}},
      // Far from the start: only the lead skill between shots.
      {4, 5, {0}, {"skill4", "attack1", "skill3", "attack2"}},
  };
  for (const PassRow& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.distance);
    Restart();
    Spawn(c.level, 0, -c.distance, c.rolls);
    const std::string last = c.pass.back();
    int times = 0;
    for (const std::string& s : c.pass) times += s == last ? 1 : 0;
    EXPECT_EQ(Watch(2400, last, times), c.pass);
  }
}

TEST_F(OmrikAITest, WithNoSkillReadyAPassOnlyShootsAndWalks) {
  const PassRow cases[] = {
      {3, 3, {0}, {"back", "attack1", "back", "attack2"}},
      // Close: the trap steps, the aimed shot and the grenade are skipped; the walks stay.
      {4, 2, {0, 10, 10}, {"back", "in", "attack1", "back", "in", "attack2"}},
  };
  for (const PassRow& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    Restart();
    Spawn(c.level, 0, -c.distance, c.rolls);
    gunner->hasSkill1 = gunner->hasSkill2 = gunner->hasSkill3 = gunner->hasSkill4 = false;
    EXPECT_EQ(Watch(2400, c.pass.back()), c.pass);
  }
}

TEST_F(OmrikAITest, LevelTwoWalksUpToItsSkillReachOrGivesUpAfter110Frames) {
  struct Case {
    float distance;
    bool userWalksAway;
    std::vector<std::string> pass;
  } cases[] = {
      {4.0f, false, {"back", "in", "skill1"}},
      {4.0f, true, {"back", "in", "attack1"}},  // still beyond 5.0 after 110 frames: no skill
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.userWalksAway ? "out of reach" : "reached");
    Restart();
    Spawn(2, 0, -c.distance, {0, 10});
    if (c.userWalksAway) {
      // Once the gunner turns in, the user's hero keeps ahead of him.
      user->speed = 0;
      std::vector<std::string> seen = Watch(400, "in");
      ASSERT_EQ(seen.back(), "in");
      for (int f = 0; f < 111; ++f) {
        Place(user, gunner->transform().position().x + 6.0f);
        Step();
      }
      Place(user, gunner->transform().position().x + 3.0f);
      const std::vector<std::string> rest = Watch(600, "attack1");
      seen.insert(seen.end(), rest.begin(), rest.end());
      EXPECT_EQ(seen, c.pass);
    } else {
      EXPECT_EQ(Watch(600, c.pass.back()), c.pass);
    }
  }
}

TEST_F(OmrikAITest, SecondReachTestsAreFiveAndThreeAndAHalfWithinOneLane) {
  struct Case {
    int level;
    float distance;
    int lanes;
    bool out;
  } cases[] = {
      {2, 5.0f, 0, false}, {2, 5.1f, 0, true}, {2, 4.0f, 1, false}, {2, 4.0f, 2, true},
      {4, 3.5f, 0, false}, {4, 3.6f, 0, true}, {4, 3.0f, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.distance << ", " << c.lanes << " lanes");
    Restart();
    Spawn(c.level, 0, -c.distance, {0});
    gunner->lane = user->lane + c.lanes;
    const bool out = c.level == 2 ? dynamic_cast<OmrikAI2*>(ai)->CheckOutOfRange2()
                                  : dynamic_cast<OmrikAI4*>(ai)->CheckOutOfRange2();
    EXPECT_EQ(out, c.out);
  }
}

struct DodgeCase {
  int level;
  int roll;
  bool hasSlip;
  const char* branch;  // "dash", "walk", "hold", "none"
};

TEST_F(OmrikAITest, DodgeTablesAnswerTheUsersSkill) {
  const DodgeCase cases[] = {
      {1, 0, true, "none"},  {2, 49, true, "hold"}, {2, 50, true, "walk"},  {3, 50, true, "dash"},
      {3, 49, true, "hold"}, {3, 99, false, "hold"}, {4, 60, true, "dash"}, {4, 59, true, "hold"},
  };
  for (const DodgeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll);
    Restart();
    Spawn(c.level, 0, -3, {0});
    Step(170);  // past the opening lock
    engine::Random::ClearQueue();
    Unlock(gunner);
    gunner->hasSlip = c.hasSlip;
    engine::Random::QueueInts({c.roll, 30});  // the roll, then a walk's length
    user->StartRoutine(user->OnUseSkill());
    Step();
    const std::string branch = c.branch;
    EXPECT_EQ(Clip(gunner) == "slip_1", branch == "dash");
    EXPECT_EQ(ai->movedAvoid, branch == "dash" || branch == "walk");
    EXPECT_EQ(ai->isOnAvoid, branch != "none");
    if (branch == "dash") {
      EXPECT_FALSE(ai->isMove);
      ASSERT_GT(StepUntil([&] { return !ai->isOnAvoid && Clip(gunner) != "slip_3"; }, 120), 0);
      EXPECT_FALSE(ai->isMove) << "the dash away ends the walk before the move phase";
    }
  }
}

TEST_F(OmrikAITest, ANewLifeStartsItsOwnCountAfresh) {
  Spawn(3, 0, -3, {0});
  ai->atkCount = 9;
  EnemyPool::pool->Despawn(gunner);
  cg->activeEnemys.clear();
  OmrikAnim* again = ComputerOmrik(-3, 3, {0});
  ASSERT_EQ(again, gunner) << "the pool hands back the same gunner";
  // In reach at once: the new life's burst has counted its first call (an old count of 9 would
  // have left it nothing to press).
  EXPECT_EQ(ai->atkCount, 1);
}
