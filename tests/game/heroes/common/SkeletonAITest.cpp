// The shared shape of the behaviour levels, on the kit hero with a small level of its own: the
// reach test, the three openers, the hand-overs between the attack script and the move phase,
// the restarts, and the dodge trigger with its branches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/heroes/common/SkeletonAI.hpp"
#include "tests/game/support/AIFixture.hpp"

using namespace game;

namespace {

// Reach 2, one lane. Its script: one hit, 3 steps back, skill 1, end and restart; each step
// leaves a line in the trace.
class ScriptLevel final : public SkeletonAI {
 public:
  enum class Opener { Straight, Wavy, Waiting };
  Opener opener = Opener::Straight;
  bool restartAtOnce = false;  // the next script starts over inside its first segment
  std::vector<std::string> trace;

  void SetDodges(bool value) { dodges = value; }
  [[nodiscard]] bool CheckOutOfRange() const override { return OutOfReach(2, 1); }

  engine::Routine AutoAttack() override {
    trace.push_back("script");
    if (restartAtOnce) {
      restartAtOnce = false;
      StopAttack();
      StartAttack();
      co_return;
    }
    co_await Burst(0, false);
    trace.push_back("retreat");
    co_await Retreat(3);
    trace.push_back("skill");
    co_await SkillStepIfReady(1, Turn::Toward);
    co_await EndAndRestart();
  }

  engine::Routine AvoidSkill() override { return DodgeByRoll(40, 70, 1); }

 protected:
  void StartOpener() override {
    switch (opener) {
      case Opener::Straight: StartRoutine(MoveFirst()); break;
      case Opener::Wavy: StartRoutine(MoveFirst2()); break;
      case Opener::Waiting: StartRoutine(MoveFirst3()); break;
    }
  }
};

}  // namespace

class SkeletonAITest : public gametest::AIFixture {
 protected:
  void SetUp() override {
    AIFixture::SetUp();
    level = AddLevel<ScriptLevel>();
    level->minRangeMove = 5;
    level->maxRangeMove = 6;  // every burst 5 frames
    level->minTimeWaitMove = level->maxTimeWaitMove = 0.5f;
  }

  [[nodiscard]] int Count(const std::string& line) const {
    int n = 0;
    for (const std::string& t : level->trace) n += t == line ? 1 : 0;
    return n;
  }

  // Steps until the trace holds `line` `times` times; the frames taken, or -1.
  int StepUntilTrace(const std::string& line, int times = 1, int limit = 900) {
    for (int f = 1; f <= limit; ++f) {
      Step();
      if (Count(line) >= times) return f;
    }
    return -1;
  }

  ScriptLevel* level = nullptr;
};

TEST_F(SkeletonAITest, ReachTestCountsItsLimitsAsInReach) {
  struct Case {
    float dx;
    int userLane;  // the computer hero stands in lane 4
    bool out;
  } cases[] = {
      {2, 4, false}, {-2, 4, false}, {2.01f, 4, true}, {-2.01f, 4, true},
      {0, 5, false}, {0, 3, false}, {2, 5, false}, {0, 6, true}, {0, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " lane " << c.userLane);
    Place(user, c.dx, LaneY(c.userLane));
    EXPECT_EQ(level->CheckOutOfRange(), c.out);
  }
}

TEST_F(SkeletonAITest, SpawnedInReachTheScriptStartsAtOnceAndHitsWhenTheOpeningLockEnds) {
  Place(user, 1.5f, LaneY(4));
  level->OnSpawn();
  EXPECT_EQ(Count("script"), 1) << "the straight opener hands over in the spawn frame";
  EXPECT_TRUE(level->attackCoroutine.Running());
  Step(150);
  EXPECT_EQ(hero->attackCount, 0) << "the burst keeps trying under the lock";
  EXPECT_EQ(Count("retreat"), 0);
  const int frames = StepUntilTrace("retreat", 1, 60);
  EXPECT_GT(frames, 0);
  EXPECT_GE(150 + frames, 157) << "not before 2.625 s";
}

TEST_F(SkeletonAITest, StraightOpenerWalksInThenHandsOver) {
  Place(user, 5, LaneY(4));
  level->OnSpawn();
  Unlock();  // walk at once
  EXPECT_EQ(Count("script"), 0);
  const int frames = StepUntilTrace("script", 1, 100);
  EXPECT_NEAR(frames, 30, 2) << "from 5 to 2 at 0.1 a frame";
  EXPECT_NEAR(At(hero).x, 3, 0.15f);
}

TEST_F(SkeletonAITest, WavyOpenerDrawsItsSlantAndBurstThenHandsOver) {
  level->opener = ScriptLevel::Opener::Wavy;
  Place(user, 5, LaneY(4));
  engine::Random::QueueInts({3});  // the slant; the burst length has one possible value
  level->OnSpawn();
  Unlock();
  EXPECT_FLOAT_EQ(level->dirMove.x, 5);
  EXPECT_FLOAT_EQ(level->dirMove.y, 3);
  EXPECT_GT(StepUntilTrace("script", 1, 200), 0);
  EXPECT_LE(std::abs(At(hero).x - At(user).x), 2.0f);
}

TEST_F(SkeletonAITest, WaitingOpenerStandsUntilReachOrWalksInAfterItsTests) {
  // The user's hero comes into reach: the script starts and the hero never walked.
  level->opener = ScriptLevel::Opener::Waiting;
  Place(user, 5, LaneY(4));
  level->OnSpawn();
  Unlock();
  Step(200);
  EXPECT_EQ(At(hero).x, 0);
  EXPECT_EQ(Count("script"), 0);
  Place(user, 1, LaneY(4));
  Step();
  EXPECT_EQ(Count("script"), 1);

  // Never in reach: 560 tests, then the straight opener walks in one frame after the last.
  Restart();
  level->opener = ScriptLevel::Opener::Waiting;
  Place(user, 5, LaneY(4));
  level->OnSpawn();
  Unlock();
  Step(559);
  EXPECT_EQ(At(hero).x, 0) << "still standing through the last test";
  Step();
  EXPECT_GT(At(hero).x, 0) << "walking in";
}

TEST_F(SkeletonAITest, OutOfRangeExitHandsOverAndTheMovePhaseHandsBack) {
  Place(user, 1.5f, LaneY(4));
  level->OnSpawn();
  Unlock();
  ASSERT_EQ(Count("script"), 1);
  // The user's hero leaves before the hit: the exit pauses, starts the move phase, and no later
  // step of the script runs.
  Place(user, 4.5f, LaneY(4));
  Step(31);  // the exit's 0.5 s pause, from the frame it found the user's hero gone
  EXPECT_FALSE(level->attackCoroutine.Running());
  EXPECT_TRUE(level->moveCoroutine.Running());
  EXPECT_EQ(Count("retreat"), 0);
  const float x = At(hero).x;
  Step(2);
  EXPECT_GT(At(hero).x, x) << "the move phase walks toward the user's hero";
  // In reach again: the move phase hands over at once.
  const int frames = StepUntilTrace("script", 2, 600);
  EXPECT_GT(frames, 0);
  EXPECT_NEAR(At(hero).x, 2.5f, 0.15f);
  EXPECT_TRUE(level->isAttack);
  EXPECT_FALSE(level->moveCoroutine.Running());
  EXPECT_TRUE(level->attackCoroutine.Running());
}

TEST_F(SkeletonAITest, MovePhaseAtTheSameXWalksTowardPositiveX) {
  Place(user, 0, LaneY(7));  // same x, three lanes up: out of reach
  level->StartMove();
  Step();
  EXPECT_FLOAT_EQ(level->dirMove.x, SkeletonAI::kSameXDirection);
}

TEST_F(SkeletonAITest, ScriptEndsAndRestartsWithItsFirstHitInTheSameFrame) {
  Place(user, 1.5f, LaneY(4));
  hero->hasSkill1 = false;  // the guarded skill step is skipped
  level->OnSpawn();
  ASSERT_GT(StepUntilTrace("skill", 1, 300), 0);
  EXPECT_TRUE(hero->skills.empty());
  // Put the user's hero back in reach of wherever the retreat took the computer hero.
  Place(user, At(hero).x + 1, LaneY(4));
  ASSERT_GT(StepUntilTrace("script", 2, 300), 0);
  EXPECT_EQ(hero->attackCount, 1) << "the new script's burst hit at once";
  EXPECT_TRUE(level->attackCoroutine.Running());
}

TEST_F(SkeletonAITest, RestartInsideTheFirstSegmentKeepsAUsableHandle) {
  Place(user, 1.5f, LaneY(4));
  level->restartAtOnce = true;
  level->OnSpawn();
  EXPECT_EQ(Count("script"), 2);
  EXPECT_TRUE(level->attackCoroutine.Running());
  level->StopAttack();
  EXPECT_TRUE(level->attackCoroutine.Empty());
  Step(200);
  EXPECT_EQ(Count("retreat"), 0) << "no script is left running";
}

TEST_F(SkeletonAITest, ReusedHeroStartsItsNextLifeWithClearedHandles) {
  Place(user, 1.5f, LaneY(4));
  level->OnSpawn();
  ASSERT_TRUE(level->attackCoroutine.Running());
  level->movedAvoid = true;
  hero->gameObject()->SetActive(false);  // back to the pool mid-script
  hero->gameObject()->SetActive(true);
  level->trace.clear();
  level->OnSpawn();
  EXPECT_FALSE(level->movedAvoid);
  EXPECT_EQ(Count("script"), 1);
  EXPECT_TRUE(level->attackCoroutine.Running());
}

struct DodgeCase {
  const char* name;
  bool dodges;
  int roll;
  bool hasSlip;
  bool hasSkill1;
  const char* branch;  // "none", "hold", "dash", "skill"
};

TEST_F(SkeletonAITest, DodgeTriggerReactsToTheUseMarkByItsRoll) {
  const DodgeCase cases[] = {
      {"level 1 never dodges", false, 0, true, true, "none"},
      {"dash away", true, 10, true, true, "dash"},
      {"dash missing: hold", true, 10, false, true, "hold"},
      {"skill away", true, 50, true, true, "skill"},
      {"skill missing: hold", true, 50, true, false, "hold"},
      {"hold", true, 85, true, true, "hold"},
  };
  for (const DodgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Place(user, 1.5f, LaneY(4));
    level->SetDodges(c.dodges);
    level->OnSpawn();
    Unlock();
    Step(170);  // past the opening lock
    Unlock();
    hero->hasSlip = c.hasSlip;
    hero->hasSkill1 = c.hasSkill1;
    hero->skills.clear();
    hero->transform().localScale = {-1, 1, 1};  // facing the user's hero
    const float facing = -1;
    engine::Random::QueueInts({c.roll});
    user->StartRoutine(user->OnUseSkill());
    Step();
    const std::string branch = c.branch;
    if (branch == "none") {
      EXPECT_FALSE(level->isOnAvoid);
      EXPECT_FALSE(level->movedAvoid);
      continue;
    }
    EXPECT_TRUE(level->isOnAvoid || branch != "hold");
    if (branch == "hold") {
      EXPECT_FALSE(level->movedAvoid);
      EXPECT_TRUE(level->attackCoroutine.Running()) << "a hold leaves the level's routines alone";
      Step(166);  // 2.78 s
      EXPECT_TRUE(level->isOnAvoid);
      Step(3);
      EXPECT_FALSE(level->isOnAvoid);
      continue;
    }
    EXPECT_TRUE(level->movedAvoid);
    EXPECT_FALSE(level->attackCoroutine.Running());
    EXPECT_EQ(hero->skills, branch == "skill" ? std::vector<int>{1} : std::vector<int>{});
    EXPECT_NE(hero->transform().localScale.x, facing) << "turned away from the user's hero first";
    // When the action's lock clears, the reaction ends in a move phase.
    Unlock();
    Step(200);
    EXPECT_FALSE(level->isOnAvoid);
    EXPECT_TRUE(level->moveCoroutine.Running() || level->attackCoroutine.Running());
  }
}

TEST_F(SkeletonAITest, DodgeDuringTheOpenerStopsItWithoutAScript) {
  level->SetDodges(true);
  Place(user, 5, LaneY(4));
  level->OnSpawn();
  Unlock();
  level->movedAvoid = true;  // as a dodge reaction sets it
  Step(60);
  EXPECT_EQ(Count("script"), 0);
  EXPECT_EQ(At(hero).x, 0) << "the straight opener ended at its next frame";
}
