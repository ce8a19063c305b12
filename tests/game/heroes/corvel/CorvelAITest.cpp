// The dual-gun hero as a computer hero at his two behaviour levels, on his shipped templates,
// against a user's hero that stands where the test puts it: each level's opener by its roll, the
// passes of its attack script, the move phase's back-off, and the dodge table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/heroes/corvel/CorvelAI.hpp"
#include "tests/game/heroes/corvel/CorvelFixture.hpp"

using namespace game;

class CorvelAITest : public gametest::CorvelFixture {
 protected:
  // The user's hero at x, then Corvel at `level` at corvelX; the rolls are drawn from his spawn
  // step on.
  void Spawn(int level, float userX, float corvelX, const std::vector<int>& rolls = {}, float userY = kGround) {
    user = SpawnUser(kTarget, userX);
    ASSERT_NE(user, nullptr);
    Place(user, userX, userY);
    user->speed = 0;  // it stays where the test puts it
    corvel = ComputerCorvel(corvelX, level, rolls);
    ASSERT_NE(corvel, nullptr);
    auto* selector = corvel->GetComponent<ControlAI>();
    ASSERT_NE(selector, nullptr);
    ai = dynamic_cast<CorvelLevel*>(selector->AI[static_cast<std::size_t>(level - 1)]);
    ASSERT_NE(ai, nullptr);
    ASSERT_TRUE(ai->enabled());
  }

  // Runs frames and notes what he starts: his shots and skills, and "back" or "in" for a walk
  // away from or toward the user's hero. Stops after `frames` or once `until` has been noted.
  std::vector<std::string> Watch(int frames, const std::string& until) {
    // A clip played again within one frame is a new entry of the track: told apart by its
    // generation.
    const auto generation = [&] {
      const engine::TrackEntry* e = corvel->anim->state().GetCurrent(EntityAnim::main);
      return e != nullptr ? e->generation() : 0;
    };
    std::vector<std::string> seen;
    uint64_t main = generation();
    for (int f = 0; f < frames; ++f) {
      const float before = corvel->transform().position().x;
      Step();
      const std::string now = Clip(corvel);
      std::string noted;
      if (generation() != main && now != "idle" && now != "move") noted = now;
      const float moved = corvel->transform().position().x - before;
      const float away = user->transform().position().x < before ? 1.0f : -1.0f;
      if (noted.empty() && now == "move" && std::abs(moved) > 0.001f) noted = moved * away > 0 ? "back" : "in";
      main = generation();
      if (noted.empty() || (!seen.empty() && seen.back() == noted && (noted == "back" || noted == "in"))) continue;
      seen.push_back(noted);
      if (noted == until) return seen;
    }
    return seen;
  }

  PlayerAnim* user = nullptr;
  CorvelAnim* corvel = nullptr;
  CorvelLevel* ai = nullptr;
};

enum class Opener { Straight, Wavy };

struct OpenerCase {
  int level;
  int roll;
  Opener opener;
};

TEST_F(CorvelAITest, EachLevelPicksItsOpenerByItsRoll) {
  const OpenerCase cases[] = {{1, 99, Opener::Straight}, {2, 54, Opener::Straight}, {2, 55, Opener::Wavy}};
  for (const OpenerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll);
    Restart();
    // 9 apart, beyond his range: the opener's first step shows its kind. Level 1 draws no roll,
    // so its queued one is left for nothing that matters.
    const std::vector<int> rolls = c.level == 1 ? std::vector<int>{} : std::vector<int>{c.roll, 3};
    Spawn(c.level, 4, -5, rolls);
    if (c.opener == Opener::Straight) {
      EXPECT_FLOAT_EQ(ai->dirMove.x, 9);
      EXPECT_EQ(ai->dirMove.y, 0);
    } else {
      EXPECT_EQ(ai->dirMove.y, 3) << "the wavy opener's slant";
    }
  }
}

struct PassCase {
  int level;
  std::vector<int> rolls;
  std::vector<std::string> pass;
};

TEST_F(CorvelAITest, EachPassIsItsLevelsRunOfShotsAndSkillsThenTheBackOff) {
  const PassCase cases[] = {
      // Shot, the piercing line (with its double shot), shot; the move phase then backs off.
      {1, {}, {"attack1", "skill1", "attack3", "attack1", "back"}},
      // Shot, the dash shot (with its double shot), shot, the line (with its double shot), shot.
      {2, {0}, {"attack1", "skill3_1", "skill3_2", "skill3_3", "attack3", "attack1", "skill1", "attack3", "attack1", "back"}},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    Restart();
    Spawn(c.level, 0, -3, c.rolls);
    EXPECT_EQ(Watch(1200, "back"), c.pass);
  }
}

TEST_F(CorvelAITest, WithNoSkillReadyAPassIsItsShotsAlone) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    Restart();
    Spawn(level, 0, -3, level == 1 ? std::vector<int>{} : std::vector<int>{0});
    corvel->hasSkill1 = corvel->hasSkill3 = false;
    const std::vector<std::string> pass =
        level == 1 ? std::vector<std::string>{"attack1", "attack1", "back"}
                   : std::vector<std::string>{"attack1", "attack1", "attack1", "back"};
    EXPECT_EQ(Watch(1200, "back"), pass) << "each settle waits out the shot before it";
  }
}

// The move phase with the user's hero already in reach: the back-off's direction, then the
// hand-over while it is still in reach.
struct BackOffCase {
  int level;
  float corvelX;
  float userLanesUp;
  engine::Vector3 direction;
};

TEST_F(CorvelAITest, AMovePhaseInReachBacksOffForItsBurstThenHandsOver) {
  constexpr float up = EntityAnim::kLaneHeight;
  const BackOffCase cases[] = {
      {1, -2, 1, {-2, -up, 0}},  // straight away, height included
      {2, -2, 1, {-2, 0, 0}},    // horizontally away
      {1, 0, 0, {-7, 0, 0}},     // at the same x: toward negative x
      {2, 0, 0, {-7, 0, 0}},
  };
  for (const BackOffCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " at " << c.corvelX);
    Restart();
    Spawn(c.level, 0, c.corvelX, c.level == 1 ? std::vector<int>{} : std::vector<int>{0}, kGround + c.userLanesUp * up);
    // Still in his opening lock, he stays where he is: the user's hero stays in reach.
    ai->StopAttack();
    ai->StopMove();
    ai->minRangeMove = 1;
    engine::Random::QueueInts({5});  // the burst: five frames
    ai->StartMove();
    Step();
    Step();
    EXPECT_NEAR(ai->dirMove.x, c.direction.x, 1e-4f);
    EXPECT_NEAR(ai->dirMove.y, c.direction.y, 1e-4f);
    EXPECT_FALSE(ai->isAttack);
    Step(3);
    EXPECT_FALSE(ai->isAttack) << "the back-off ignores reach";
    Step();
    EXPECT_TRUE(ai->isAttack) << "handed over after its five frames";
    EXPECT_TRUE(ai->attackCoroutine.Running());
    EXPECT_TRUE(ai->moveCoroutine.Empty());
  }
}

TEST_F(CorvelAITest, ABackOffThatLeavesTheUserOutOfReachPausesAndStartsANewMovePhase) {
  Spawn(2, 0, -2, {0});
  ai->StopAttack();
  ai->StopMove();
  ai->minRangeMove = 1;
  engine::Random::QueueInts({3});
  ai->StartMove();
  Step(2);
  Place(user, 9);  // beyond his range now
  Step(4);
  EXPECT_FALSE(ai->isAttack);
  EXPECT_FALSE(ai->attackCoroutine.Running());
  EXPECT_TRUE(ai->moveCoroutine.Running()) << "pausing, then a new move phase";
}

struct DodgeCase {
  int level;
  int roll;
  bool hasSlip;
  bool dashes;
  bool holds;
};

TEST_F(CorvelAITest, OnlyLevelTwoDodgesDashingAwayBelowFiftyWhenItCan) {
  const DodgeCase cases[] = {
      {1, 0, true, false, false},  {2, 49, true, true, false},
      {2, 49, false, false, true}, {2, 50, true, false, true},
  };
  for (const DodgeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " roll " << c.roll << (c.hasSlip ? "" : " no dash"));
    Restart();
    Spawn(c.level, 0, -3, c.level == 1 ? std::vector<int>{} : std::vector<int>{0});
    corvel->hasSlip = c.hasSlip;
    Step(170);  // past his opening lock
    engine::Random::ClearQueue();
    engine::Random::QueueInts({c.roll});
    user->playerUseSkill = true;
    Step();
    user->playerUseSkill = false;
    if (c.holds) {
      EXPECT_TRUE(ai->isOnAvoid) << "a hold keeps further dodges off at once";
    } else if (!c.dashes) {
      EXPECT_FALSE(ai->isOnAvoid) << "no reaction at all";
    }
    bool dashed = false;
    for (int f = 0; f < 120 && !dashed; ++f) {
      Step();
      dashed = Clip(corvel) == "slip_1" || Clip(corvel) == "slip_2";
    }
    EXPECT_EQ(dashed, c.dashes);
    EXPECT_EQ(ai->movedAvoid, c.dashes);
  }
}
