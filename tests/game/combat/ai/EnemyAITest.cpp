// The behaviour base: the opening lock, the gates, the turns, the walk step and the selector.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Renderer.hpp"
#include "game/combat/ControlAI.hpp"
#include "game/combat/EnemyAI.hpp"
#include "game/combat/input/GetInput.hpp"
#include "tests/game/support/AIFixture.hpp"

using namespace game;

namespace {

// A level that adds nothing to the base.
class PlainLevel final : public EnemyAI {};

// The left end of the tournament's ring on the 16-wide field: a third of it, less the margin.
constexpr float kRingLeft = -8.0f / 3 + 1.1f;

}  // namespace

// Runs the shared behaviour code through a level that overrides nothing, so each result comes from
// EnemyAI itself. Tests place the hero and the user's hero, set the locks, flags and dirMove, then
// either call a gate or walk method directly or let Step() run frames. Many tests loop over rows
// with the same two heroes, so each row must first undo the locks, death and running actions of
// the last.
class EnemyAITest : public gametest::AIFixture {
 protected:
  void SetUp() override {
    AIFixture::SetUp();
    level = AddLevel<PlainLevel>();
  }

  PlainLevel* level = nullptr;
};

// 2.625 s is 157.5 frames: held at 156, free by 159.
struct OpeningCase {
  // A row of the opening-lock test: what happens to the hero during the lock, and whether it ends
  // up free.
  const char* name;
  bool relockMidway;  // a stun or the like locks the hero again while the lock runs
  bool dieMidway;
  int pausedFrames;   // frames at time scale 0 inserted after the first second
  bool freeAtEnd;
};

TEST_F(EnemyAITest, OpeningLockHoldsForItsTimeAndNeverFreesTheDead) {
  const OpeningCase cases[] = {
      {"plain", false, false, 0, true},
      {"locked again meanwhile", true, false, 0, true},
      {"died meanwhile", false, true, 0, false},
      {"paused a while", false, false, 120, true},
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The row with the dead hero leaves everything locked, so each row starts unlocked and alive;
    // the lock checked next is then the spawn's own.
    Unlock();
    hero->isDie = false;
    level->OnSpawn();
    EXPECT_TRUE(Locked()) << "locked at once, inside the spawn";
    Step(60);
    // Locking again does not lengthen the wait: this row must be free at the same frame as the
    // plain one.
    if (c.relockMidway) hero->lockedMove = true;
    if (c.dieMidway) hero->isDie = true;
    // The lock counts scaled time, so frames at scale 0 add nothing to it. The paused row runs 120
    // frames more than the others and is still held after its 60 + 96 scaled ones.
    engine::Time::timeScale = 0;
    Step(c.pausedFrames);
    engine::Time::timeScale = 1;
    Step(96);  // 156 scaled frames in all
    EXPECT_TRUE(Locked()) << "still held just before its time";
    Step(3);
    EXPECT_EQ(!Locked(), c.freeAtEnd);
    if (!c.freeAtEnd) {
      EXPECT_TRUE(Locked()) << "every lock stays on the dead";
      // Five more seconds show that the unlock was dropped for a dead hero, not just delayed.
      Step(300);
      EXPECT_TRUE(Locked());
    } else {
      EXPECT_FALSE(hero->lockedMove || hero->lockedAttack || hero->lockedSkill);
    }
  }
  hero->isDie = false;
}

TEST_F(EnemyAITest, SpawnClearsWalkAndDodgeStateAndAWalkUnderTheLockStaysPut) {
  level->isMove = true;
  level->isOnAvoid = true;
  // A dodge is left running so that OnSpawn() has to stop it and empty the handle. Otherwise the
  // old routine would go on into the new life.
  level->avoidCoroutine = level->StartRoutine(level->OnAvoid());
  level->OnSpawn();
  EXPECT_FALSE(level->isMove);
  EXPECT_FALSE(level->isOnAvoid);
  EXPECT_TRUE(level->avoidCoroutine.Empty());

  level->dirMove = {1, 0, 0};
  const int moves = hero->moveCalls;
  // Set by hand so that the refused Move() has something to clear. Under the lock it neither
  // shifts the hero nor plays the walk clip.
  level->isMove = true;
  level->Move();
  EXPECT_FALSE(level->isMove);
  EXPECT_EQ(At(hero).x, 0);
  EXPECT_EQ(hero->moveCalls, moves);
  level->Attack();
  EXPECT_EQ(hero->attackCount, 0) << "refused under the lock";

  Step(159);
  level->Move();
  EXPECT_TRUE(level->isMove);
  // isMove remembers that the clip is playing: the first step sets it and calls the clip, the
  // second finds it set and only moves.
  EXPECT_EQ(hero->moveCalls, moves + 1) << "the first free step plays the move loop again";
  EXPECT_NEAR(At(hero).x, 0.1f, 1e-4f);
  level->Move();
  EXPECT_EQ(hero->moveCalls, moves + 1) << "once per walk";
}

TEST_F(EnemyAITest, DodgeWindowLastsItsTime) {
  level->avoidCoroutine = level->StartRoutine(level->OnAvoid());
  EXPECT_TRUE(level->isOnAvoid);
  // The window is bracketed, not hit exactly: still open after 65 frames, closed after 68 or about
  // 1.133 s.
  Step(65);  // 1.083 s
  EXPECT_TRUE(level->isOnAvoid);
  Step(3);
  EXPECT_FALSE(level->isOnAvoid);
  // The routine clears its own handle when it ends, so an empty handle means that no dodge is
  // running.
  EXPECT_TRUE(level->avoidCoroutine.Empty());
}

// Skill1 to Skill4 must stay next to each other and in order, because the test turns the gate into
// a skill number by subtraction.
enum class Gate { Attack, Skill1, Skill2, Skill3, Skill4, Slip, Idle };
enum class Setup { Free, LockedSkill, LockedAttack, LockedMove, FlagClear, Dead };

// One action tried under one condition, and whether the hero is expected to carry it out.
struct GateCase {
  Gate gate;
  Setup setup;
  bool passes;
};

// Each gate looks at its own conditions: a locked skill does not stop an attack, and a locked move
// does not stop idling, while death stops both. The rows share one hero, so all locks, flags and
// logs are reset before each.
TEST_F(EnemyAITest, GatesHonourLocksFlagsAndDeath) {
  const GateCase cases[] = {
      {Gate::Attack, Setup::Free, true},         {Gate::Attack, Setup::LockedAttack, false},
      {Gate::Attack, Setup::LockedSkill, true},  {Gate::Attack, Setup::Dead, false},
      {Gate::Skill1, Setup::Free, true},         {Gate::Skill1, Setup::LockedSkill, false},
      {Gate::Skill1, Setup::FlagClear, false},   {Gate::Skill2, Setup::Free, true},
      {Gate::Skill2, Setup::FlagClear, false},   {Gate::Skill3, Setup::Free, true},
      {Gate::Skill3, Setup::FlagClear, false},   {Gate::Skill4, Setup::Free, true},
      {Gate::Skill4, Setup::LockedSkill, false}, {Gate::Skill4, Setup::FlagClear, false},
      {Gate::Slip, Setup::Free, true},           {Gate::Slip, Setup::LockedMove, true},
      {Gate::Slip, Setup::LockedSkill, false},   {Gate::Slip, Setup::FlagClear, false},
      {Gate::Idle, Setup::Free, true},           {Gate::Idle, Setup::LockedMove, true},
      {Gate::Idle, Setup::Dead, false},
  };
  for (const GateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "gate " << static_cast<int>(c.gate) << " setup " << static_cast<int>(c.setup));
    Unlock();
    hero->isDie = false;
    hero->attackCount = 0;
    hero->hasSkill1 = hero->hasSkill2 = hero->hasSkill3 = hero->hasSkill4 = hero->hasSlip = true;
    hero->skills.clear();
    const int idles = hero->idleCalls;
    hero->lockedSkill = c.setup == Setup::LockedSkill;
    hero->lockedAttack = c.setup == Setup::LockedAttack;
    hero->lockedMove = c.setup == Setup::LockedMove;
    hero->isDie = c.setup == Setup::Dead;
    // Which flag to clear depends on the gate, so this setup is applied inside the switch, to the
    // flag of the action under test.
    const bool clear = c.setup == Setup::FlagClear;
    // A walk is pretended so that the attack and idle rows can see it being stopped.
    level->isMove = true;
    bool passed = false;
    switch (c.gate) {
      case Gate::Attack:
        level->Attack();
        passed = hero->attackCount == 1;
        EXPECT_FALSE(level->isMove) << "an attack stops the walk, refused or not";
        break;
      case Gate::Skill1:
      case Gate::Skill2:
      case Gate::Skill3:
      case Gate::Skill4: {
        // Gate::Skill3 is 3 and Gate::Skill1 is 1, so 3 - 1 + 1 gives skill 3; its flag is then at
        // index 2.
        const int n = static_cast<int>(c.gate) - static_cast<int>(Gate::Skill1) + 1;
        bool* flags[] = {&hero->hasSkill1, &hero->hasSkill2, &hero->hasSkill3, &hero->hasSkill4};
        if (clear) *flags[n - 1] = false;
        if (n == 1) level->Skill1();
        if (n == 2) level->Skill2();
        if (n == 3) level->Skill3();
        if (n == 4) level->Skill4();
        // The hero logs the number of each skill it performs. The log was emptied for this row, so
        // finding n means that this call got through.
        passed = std::find(hero->skills.begin(), hero->skills.end(), n) != hero->skills.end();
        break;
      }
      case Gate::Slip: {
        if (clear) hero->hasSlip = false;
        // A dash is recognised by lockedMove turning on, so the flag is cleared before the call
        // and its earlier value is merged back afterwards.
        const bool lockedMoveBefore = hero->lockedMove;
        hero->lockedMove = false;
        level->Slip();
        passed = hero->lockedMove;  // the dash locks the hero
        hero->lockedMove = hero->lockedMove || lockedMoveBefore;
        break;
      }
      case Gate::Idle:
        level->Idle();
        passed = hero->idleCalls == idles + 1;
        EXPECT_FALSE(level->isMove);
        break;
    }
    EXPECT_EQ(passed, c.passes);
    // Let whatever started end before the next row.
    hero->isDie = false;
    Unlock();
    Step(120);
    // Unlocked a second time because actions that ran during these 120 frames may have changed the
    // locks.
    Unlock();
  }
}

TEST_F(EnemyAITest, DeadHeroIsNeitherMovedNorTurned) {
  hero->isDie = true;
  hero->transform().localScale = {1, 1, 1};
  // A direction that is not zero, so a step that got through would show in both x and y.
  level->dirMove = {1, 1, 0};
  const int moves = hero->moveCalls;
  level->Move();
  level->MoveToPlayer();
  level->MoveFarPlayer();
  level->FixScale();
  level->FixScale2();
  level->Attack();
  EXPECT_EQ(At(hero).x, 0);
  EXPECT_EQ(At(hero).y, LaneY(4));
  EXPECT_EQ(hero->moveCalls, moves);
  EXPECT_EQ(hero->transform().localScale.x, 1);
  EXPECT_FALSE(level->isMove);
  hero->isDie = false;
}

// The x scale expected after each call, for a given place of the user's hero. A scale of -1 faces
// right, 1 faces left.
struct TurnCase {
  float userX;
  float fixScale;
  float fixScale2;
  float attack;
};

// FixScale() turns to the user's hero and FixScale2() turns away from it. At the same x there is
// no side to choose, and the results differ: FixScale() gives 1 while Attack() gives -1.
TEST_F(EnemyAITest, TurnsTowardAndAwayFromTheUsersHero) {
  const TurnCase cases[] = {
      {3, -1, 1, -1},   // user to the right
      {-3, 1, -1, 1},   // user to the left
      {0, 1, -1, -1},   // same x
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.userX);
    Place(user, c.userX, -1.5f);
    level->FixScale();
    EXPECT_EQ(hero->transform().localScale.x, c.fixScale);
    level->FixScale2();
    EXPECT_EQ(hero->transform().localScale.x, c.fixScale2);
    // Attack() is refused under a lock and would then leave the facing of FixScale2() in place.
    Unlock();
    level->Attack();
    EXPECT_EQ(hero->transform().localScale.x, c.attack);
    Unlock();
    Step(120);
  }
  // Only x counts: the user's y is -1.5 here and 0 in the next check, yet the distances are
  // exactly 5 and 2.5.
  Place(user, 5, -1.5f);
  EXPECT_FLOAT_EQ(level->DistanceToPlayer(), 5);
  Place(user, -2.5f, 0);
  EXPECT_FLOAT_EQ(level->DistanceToPlayer(), 2.5f);
}

// One walk step: where both heroes stand, the direction asked for, the direction really taken and
// the x scale afterwards. dirAfter need not have length 1.
struct WalkCase {
  const char* name;
  GameMode mode;
  engine::Vector3 start;
  engine::Vector3 dir;
  engine::Vector3 user;
  engine::Vector3 dirAfter;  // direction the step took
  float facing;
};

// At the top or bottom edge a step leading outward becomes a level one, left for a negative x and
// right otherwise: (0, 2) becomes (1, 0). At a side the hero turns toward the user's: from (-6.9,
// -1.5) to (3, -0.5) is (9.9, 1). Facing follows the direction taken, and an x of zero faces
// right.
TEST_F(EnemyAITest, WalkStepKeepsToTheBandAndTurnsAtTheSides) {
  const WalkCase cases[] = {
      {"free", GameMode::Campaign, {0, -1.5f, 0}, {0, 1, 0}, {3, -1.5f, 0}, {0, 1, 0}, -1},
      {"top edge going up, left",
       GameMode::Campaign,
       {-2, 0.2f, 0},
       {-1, 1, 0},
       {3, -1.5f, 0},
       {-1, 0, 0},
       1},
      {"top edge going up, x 0", GameMode::Campaign, {0, 0, 0}, {0, 2, 0}, {3, -1.5f, 0}, {1, 0, 0}, -1},
      {"top edge going down", GameMode::Campaign, {0, 0, 0}, {0, -1, 0}, {3, -1.5f, 0}, {0, -1, 0}, -1},
      {"bottom edge going down",
       GameMode::Campaign,
       {2, -3.4f, 0},
       {0.5f, -1, 0},
       {3, -1.5f, 0},
       {1, 0, 0},
       -1},
      {"at the left side",
       GameMode::Campaign,
       {-6.9f, -1.5f, 0},
       {-1, 0, 0},
       {3, -0.5f, 0},
       {9.9f, 1, 0},
       -1},
      {"at the right side", GameMode::Campaign, {6.9f, -1.5f, 0}, {1, 0, 0}, {0, -1.5f, 0}, {-6.9f, 0, 0}, 1},
      {"inside the side", GameMode::Campaign, {6.8f, -1.5f, 0}, {1, 0, 0}, {0, -1.5f, 0}, {1, 0, 0}, -1},
      {"tournament ring, left",
       GameMode::Tournament,
       {kRingLeft, -1.5f, 0},
       {-1, 0, 0},
       {3, -1.5f, 0},
       {1, 0, 0},
       -1},
      {"tournament ring, inside",
       GameMode::Tournament,
       {-1.4f, -1.5f, 0},
       {-1, 0, 0},
       {3, -1.5f, 0},
       {-1, 0, 0},
       1},
      {"zero direction", GameMode::Campaign, {0, -1.5f, 0}, {0, 0, 0}, {3, -1.5f, 0}, {0, 0, 0}, -1},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.name);
    cg->gameMode = c.mode;
    Place(hero, c.start.x, c.start.y);
    Place(user, c.user.x, c.user.y);
    level->dirMove = c.dir;
    level->isMove = false;
    const int moves = hero->moveCalls;
    // A start outside the band is first put back on its edge, so the step is measured from there:
    // y 0.2 counts from 0 and y -3.4 from -3.
    const engine::Vector3 before{c.start.x, std::clamp(c.start.y, -3.0f, 0.0f), 0};
    level->Move();
    const engine::Vector3 moved = At(hero) - before;
    const float length = c.dirAfter.Magnitude();
    for (int axis = 0; axis < 2; ++axis) {
      // A step is 0.1 long whatever the length of the direction: (9.9, 1) has length 9.95 and
      // moves about 0.0995 in x and 0.01 in y. The length test avoids dividing by zero in the last
      // row.
      const float want = length > 0 ? (axis == 0 ? c.dirAfter.x : c.dirAfter.y) / length * 0.1f : 0;
      EXPECT_NEAR(axis == 0 ? moved.x : moved.y, want, 1e-4f) << "axis " << axis;
    }
    EXPECT_EQ(hero->transform().localScale.x, c.facing);
    EXPECT_EQ(hero->moveCalls, moves + 1) << "the move loop starts with the walk";
    // This holds for the zero direction too: the walk counts as started although the hero stays
    // where it is.
    EXPECT_TRUE(level->isMove);
  }
}

// A computer hero the spawner drew off the field walks straight onto it during its opening lock,
// and stays locked and refuses every gate until it stands on the field, even once the 2.625 s
// are over or a stun has freed it.
struct EnterCase {
  const char* name;
  GameMode mode;
  float spawnX;
  // The end of the field on the side the hero comes from, which is exactly where its walk must
  // stop.
  float boundX;
  int stunAt;  // the frame of the walk a one-second stun lands on, or -1
};

TEST_F(EnemyAITest, AHeroSpawnedOffTheFieldWalksOntoItBeforeItFights) {
  const EnterCase cases[] = {
      {"right of the field", GameMode::Campaign, 13.4f, 8 - 1.1f, -1},
      {"far left of the field", GameMode::Survival, -16.2f, -8 + 1.1f, -1},
      {"outside the ring", GameMode::Tournament, 4.7f, -kRingLeft, -1},
      {"stunned on the way", GameMode::Campaign, 13.4f, 8 - 1.1f, 40},
  };
  // Only this level drives the hero, as the selector has it in a match.
  for (EnemyAI* other : hero->GetComponent<ControlAI>()->AI) {
    // Any other enabled level could move the hero or act on its own and spoil the positions and
    // counts below.
    if (other != nullptr && other != level) other->SetEnabled(false);
  }
  for (const EnterCase& c : cases) {
    SCOPED_TRACE(c.name);
    cg->gameMode = c.mode;
    hero->speed = 2;  // a walk of 0.033 a frame, longer than the opening lock from afar
    hero->attackCount = 0;
    hero->skills.clear();
    Place(hero, c.spawnX, LaneY(4));
    Place(user, 0, LaneY(4));
    const int moves = hero->moveCalls, idles = hero->idleCalls;
    level->OnSpawn();
    EXPECT_FALSE(level->OnField());
    const bool fromRight = c.spawnX > c.boundX;
    float last = c.spawnX;
    int frames = 0;
    // The longest way, from -16.2 to -6.9, is 9.3 or about 279 frames, so 900 is only a stop for a
    // hero that never arrives.
    for (; frames < 900 && !level->OnField(); ++frames) {
      if (frames == c.stunAt) hero->Stun(1);
      Step();
      const float x = At(hero).x;
      if (hero->isStun) {
        // last is the position after the frame before, so equality means that the stun held the
        // hero for this whole frame.
        EXPECT_FLOAT_EQ(x, last) << "no step while stunned, frame " << frames;
      } else {
        EXPECT_TRUE(fromRight ? x <= last : x >= last) << "straight toward the field, frame " << frames;
      }
      EXPECT_TRUE(fromRight ? x >= c.boundX : x <= c.boundX) << "never past its end";
      last = x;
      // Leaves before the calls below, which must be tried only while the hero is still off the
      // field; once there, an attack may be allowed.
      if (level->OnField()) break;
      level->Attack();
      level->Skill1();
      level->Slip();
      // Asks for a step away from the field. If Move() obeyed, the next frames would break the
      // check that x only comes nearer.
      level->dirMove = {fromRight ? 1.0f : -1.0f, 0, 0};
      level->Move();
    }
    ASSERT_TRUE(level->OnField()) << "it arrives";
    EXPECT_FLOAT_EQ(At(hero).x, c.boundX) << "at the field's end";
    EXPECT_EQ(hero->attackCount, 0) << "no attack before it stood on the field";
    EXPECT_TRUE(hero->skills.empty());
    EXPECT_EQ(hero->transform().localScale.x, fromRight ? 1.0f : -1.0f) << "it walked facing the field";
    // At least once for the walk in, and at least twice in the stunned row, where the clip has to
    // start again.
    EXPECT_GE(hero->moveCalls, moves + (c.stunAt < 0 ? 1 : 2)) << "the walk clip, again after the stun";
    EXPECT_GT(hero->idleCalls, idles) << "it stands once there";
    Step(2);
    // Only the ring row comes this early: from 4.7 to about 1.57 is some 94 frames, while the 6.5
    // of the first row takes about 195. The extra frames then carry it past the 157.5 of the lock.
    if (frames < 156) {
      EXPECT_TRUE(Locked()) << "an early arrival waits out the opening lock";
      Step(160 - frames);
    }
    EXPECT_FALSE(hero->lockedMove || hero->lockedAttack || hero->lockedSkill) << "free once there";
    level->Attack();
    EXPECT_EQ(hero->attackCount, 1) << "and it fights";
    Unlock();
    Step(120);
  }
}

// Whatever moves them (a walk, a push, a skill's mover), the user's hero and a computer hero keep
// to the same bounds: the field's sides less 1.1, the tournament's ring a third of the field.
TEST_F(EnemyAITest, BothSidesKeepToTheSameBoundsOfTheField) {
  user->gameObject()->AddComponent<GetInput>();
  // The lowest and highest x a hero may have in each mode; the ring's are about -1.57 and 1.57.
  struct Case {
    GameMode mode;
    float lo, hi;
  };
  const Case cases[] = {{GameMode::Campaign, -8 + 1.1f, 8 - 1.1f},
                        {GameMode::Survival, -8 + 1.1f, 8 - 1.1f},
                        {GameMode::Tournament, kRingLeft, -kRingLeft}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    cg->gameMode = c.mode;
    // Both heroes are put far outside, first left, then right, with no walk involved. A single
    // frame must bring them to the bound.
    for (float x : {-30.0f, 30.0f}) {
      Place(user, x, -1.2f);
      Place(hero, x, -1.2f);
      Step();
      EXPECT_FLOAT_EQ(At(user).x, x < 0 ? c.lo : c.hi) << "the user's hero";
      EXPECT_FLOAT_EQ(At(hero).x, x < 0 ? c.lo : c.hi) << "the computer hero";
      EXPECT_FLOAT_EQ(At(hero).y, -1.2f) << "only x is put back";
    }
    // A walk step at the end goes no farther.
    Place(hero, c.hi, LaneY(4));
    // With the user's hero 2 to the left, moving away from it means stepping right, straight at
    // the bound.
    Place(user, c.hi - 2, LaneY(4));
    level->MoveFarPlayer();
    EXPECT_LE(At(hero).x, c.hi);
  }
}

// Lanes are 0.3 high, counted up from the bottom of the band at -3. The step of 0.1 upward crosses
// into the next lane only in the middle row, where 0.58 is lane 1 and 0.68 lane 2.
TEST_F(EnemyAITest, LaneFollowsThePositionBeforeTheStep) {
  struct {
    float y;
    int lane;
  } cases[] = {
      {-3 + 0.2f, 0},
      {-3 + 0.58f, 1},  // the step takes it to 0.68, lane 2, which the next step shows
      {-3 + 0.8f, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    Place(hero, 0, c.y);
    level->dirMove = {0, 1, 0};
    level->Move();
    EXPECT_EQ(hero->lane, c.lane);
    auto* renderer = hero->GetComponent<engine::Renderer>();
    ASSERT_NE(renderer, nullptr);
    // The drawing order falls as the lane rises, 6 for lane 0 and 4 for lane 2, so a hero lower on
    // the field is drawn over one behind it.
    EXPECT_EQ(renderer->sortingOrder, 6 - c.lane);
  }
}

TEST_F(EnemyAITest, SelectorStartsOnlyTheChosenLevel) {
  auto* selector = hero->GetComponent<ControlAI>();
  ASSERT_NE(selector, nullptr);
  auto* a = hero->gameObject()->AddComponent<gametest::TestLevel>();
  auto* b = hero->gameObject()->AddComponent<gametest::TestLevel>();
  auto* c = hero->gameObject()->AddComponent<gametest::TestLevel>();
  // Replaces the hero's own list, so an index given to ChangeAI() counts within these three.
  selector->AI = {a, b, c};
  selector->ChangeAI(1);
  EXPECT_FALSE(a->enabled());
  EXPECT_TRUE(b->enabled());
  EXPECT_FALSE(c->enabled());
  EXPECT_EQ(a->spawns + b->spawns + c->spawns, 1);
  EXPECT_EQ(b->spawns, 1);
  // The list has three entries, so 3 is just past its end. The level that was running is still
  // switched off.
  selector->ChangeAI(3);
  EXPECT_FALSE(a->enabled() || b->enabled() || c->enabled());
  EXPECT_EQ(b->spawns, 1) << "an index outside the list starts no level";
  // A hero with three levels drives levels 4 and 5 with its third.
  selector->AI = {a, b, c, c, c};
  // Index 3 picks c, which also stands at 2 and 4. Its other entries must not switch it off again,
  // and it must start once, not three times.
  selector->ChangeAI(3);
  EXPECT_TRUE(c->enabled());
  EXPECT_EQ(c->spawns, 1);
  EXPECT_FALSE(a->enabled() || b->enabled());
}
