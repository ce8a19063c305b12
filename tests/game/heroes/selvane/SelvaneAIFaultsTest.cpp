// What keeps the duelist's levels from stalling: walks to a point she cannot reach end at the
// field's side or after their bound, a finished script in its handle does not refuse the next, the
// waiting opener hands over once, a retreat that finds the user's hero in reach starts a fresh
// run, the attack tree always hands over, and level 5's reactions stop both sets.
#include <gtest/gtest.h>

#include "game/combat/ControlAI.hpp"
#include "game/heroes/selvane/SelvaneAI5.hpp"
#include "game/heroes/selvane/SelvaneAnim.hpp"
#include "game/heroes/selvane/SelvaneLevel.hpp"
#include "tests/game/support/AIFixture.hpp"

using namespace game;

namespace {

// A level on the shared shape whose script the test chooses.
class ProbeLevel final : public SelvaneLevel {
 public:
  enum class Script { Plain, RetreatOnce, WalkBehind };
  Script script = Script::Plain;
  int runs = 0;
  int held = 0;    // hand-overs of the waiting opener
  int direct = 0;  // hand-overs of the straight and wavy openers
  bool walked = false;

  ProbeLevel() {
    reach = 1.4f;
    reachLanes = 1;
    maxWalkFrames = 600;
    minRangeMove = 5;
    maxRangeMove = 6;
  }
  engine::Routine AutoAttack() override {
    ++runs;
    if (script == Script::RetreatOnce && runs == 1) co_await Retreat(1);
    if (script == Script::WalkBehind) {
      co_await Walk(Side::Behind, kFar, kFar, false);
      walked = true;
    }
    co_await engine::NextFrame{};
  }
  engine::Routine KeepDistanceToPlayer() override { return Chase(1); }
  using SkeletonAI::MoveFirst3;

 protected:
  void OpenerHandOver() override { ++direct; }
  void WaitingOpenerHandOver() override {
    ++held;
    StartAttack();
  }
};

}  // namespace

class SelvaneAIFaultsTest : public gametest::AIFixture {
 protected:
  ProbeLevel* Probe() {
    auto* probe = AddLevel<ProbeLevel>();
    Unlock();
    return probe;
  }
};

TEST_F(SelvaneAIFaultsTest, AWalkToAPointOffTheFieldEndsAtItsSide) {
  ProbeLevel* probe = Probe();
  probe->script = ProbeLevel::Script::WalkBehind;
  // The user's hero faces left by the right side: the point behind it lies past the field.
  Place(user, 7.6f, LaneY(4));
  user->transform().localScale = {1, 1, 1};
  Step();
  Place(hero, 4, LaneY(4));
  probe->StartAttack();
  float farthest = 0;
  const bool ended = [&] {
    for (int f = 0; f < 300; ++f) {
      Step();
      farthest = std::max(farthest, hero->transform().position().x);
      if (probe->walked) return true;
    }
    return false;
  }();
  EXPECT_TRUE(ended);
  EXPECT_LE(farthest, 8 - game::EnemyAI::kSideMargin);
}

TEST_F(SelvaneAIFaultsTest, AWalkAfterAUsersHeroThatKeepsAheadEndsAfterItsBound) {
  ProbeLevel* probe = Probe();
  probe->script = ProbeLevel::Script::WalkBehind;
  probe->maxWalkFrames = 40;
  Place(user, 0, LaneY(4));
  Place(hero, -4, LaneY(4));
  probe->StartAttack();
  int frames = 0;
  while (!probe->walked && frames < 200) {
    // The user's hero keeps stepping away faster than she walks.
    Place(user, user->transform().position().x + 0.2f, LaneY(4));
    Step();
    ++frames;
  }
  EXPECT_TRUE(probe->walked);
  EXPECT_LE(frames, 41);
}

TEST_F(SelvaneAIFaultsTest, AScriptThatEndedWithoutStoppingItselfDoesNotRefuseTheNext) {
  ProbeLevel* probe = Probe();
  probe->StartAttack();
  Step(3);  // the run has ended; its handle still names it
  EXPECT_FALSE(probe->attackCoroutine.Empty());
  probe->StartAttack();
  EXPECT_EQ(probe->runs, 2);
}

TEST_F(SelvaneAIFaultsTest, TheWaitingOpenerHandsOverOnceWhenTheUsersHeroIsInReach) {
  ProbeLevel* probe = Probe();
  Place(user, 1, LaneY(4));
  probe->StartRoutine(probe->MoveFirst3());
  Step(5);
  EXPECT_EQ(probe->held, 1);
  EXPECT_EQ(probe->direct, 0) << "no straight opener after the hand-over";
}

TEST_F(SelvaneAIFaultsTest, ARetreatThatFindsTheUsersHeroInReachStartsAFreshRun) {
  ProbeLevel* probe = Probe();
  probe->script = ProbeLevel::Script::RetreatOnce;
  probe->minTimeWaitMove = probe->maxTimeWaitMove = 0.05f;
  Place(user, 1, LaneY(4));
  probe->StartAttack();
  Step(30);
  EXPECT_EQ(probe->runs, 2) << "the move routine's first step handed back at once";
  EXPECT_TRUE(probe->moveCoroutine.Empty());
}

// --- Level 5 on her shipped templates ------------------------------------------------------------

class SelvaneAI5FaultsTest : public gametest::MatchFixture {
 protected:
  static constexpr float kGround = -1.65f;

  void SetUp() override {
    MatchFixture::SetUp();
    BuildHeroes({2});
    cg->gameMode = GameMode::Campaign;
    cg->leftDown = {-8, -3};
    cg->upRight = {8, 0};
  }
  void TearDown() override {
    engine::Random::ClearQueue();
    MatchFixture::TearDown();
  }

  SelvaneAI5* Spawn(int userHero, std::initializer_list<int> rolls) {
    SelectHero(userHero, 1, 10, 100000);
    cg->SpawnPlayer();
    user = cg->player;
    user->transform().SetPosition({0, kGround, 0});
    user->lane = EntityAnim::LaneOf(kGround);
    engine::Random::ClearQueue();
    for (int r : rolls) engine::Random::QueueInts({r});
    PlayerAnim* hero = cg->SpawnEnemy(cg->enemies[5], 100000, 10, {-1, kGround, 0}, 4);
    selvane = dynamic_cast<SelvaneAnim*>(hero);
    return dynamic_cast<SelvaneAI5*>(selvane->GetComponent<ControlAI>()->AI[4]);
  }

  PlayerAnim* user = nullptr;
  SelvaneAnim* selvane = nullptr;
};

TEST_F(SelvaneAI5FaultsTest, EveryRouteOfTheTreeHandsOverSoTheSetAttacksAgain) {
  for (int b : {0, 30, 70}) {  // routes A, B and C
    SCOPED_TRACE(b);
    Restart();
    SelvaneAI5* level = Spawn(1, {0, 40, b});  // against the archer: set 2
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->set(), 2);
    // Long enough for any route and its retreat.
    Step(60 * 12);
    EXPECT_TRUE(level->attackCoroutine2.Running() || level->moveCoroutine2.Running());
  }
}

TEST_F(SelvaneAI5FaultsTest, AReactionStopsSetTwoBeforeItBringsSetOneBack) {
  SelvaneAI5* level = Spawn(1, {0, 39, 0});  // set 2, pressing
  ASSERT_NE(level, nullptr);
  Step(170);
  ASSERT_TRUE(level->attackCoroutine2.Running());
  engine::Random::ClearQueue();
  engine::Random::QueueInts({30});  // the walk away, which always acts
  user->StartRoutine(user->OnUseSkill());
  Step();
  EXPECT_TRUE(level->attackCoroutine2.Empty());
  EXPECT_TRUE(level->moveCoroutine2.Empty());
  Step(120);
  EXPECT_FALSE(level->attackCoroutine2.Running());
  EXPECT_TRUE(level->moveCoroutine.Running() || level->attackCoroutine.Running()) << "set 1 drives her now";
}
