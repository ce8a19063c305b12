/*
 * Drives a computer hero through routines that hand control to one another. An opener walks or
 * waits until the user's hero is in reach and starts the attack script; the script's exit starts
 * the move phase, which starts the script again. The two handles keep each of these from running
 * twice, so a routine that restarts its own kind has to clear its handle first. Dodge reactions
 * run beside them and use movedAvoid to silence an opener and isOnAvoid to mark a reaction in
 * progress.
 */
#include "game/heroes/common/SkeletonAI.hpp"

#include <algorithm>

#include "engine/core/KnownCast.hpp"
#include "engine/core/Random.hpp"
#include "game/combat/FieldBounds.hpp"
#include "game/combat/MeleePlayer.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/match/ControlGame.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void SkeletonAI::ReadValues(SkeletonAI& level, const engine::TemplateValues& values) {
  ReadWalkBounds(level, values);
  ReadSeconds(level.minTimeWaitMove, level.maxTimeWaitMove, values, "minTimeWaitMove", "maxTimeWaitMove");
}

// --- Life ---------------------------------------------------------------------------------------

void SkeletonAI::OnSpawn() {
  EnemyAI::OnSpawn();
  movedAvoid = false;
  isAttack = false;
  // The previous life's routines ended when the hero went back to its pool.
  moveCoroutine = {};
  attackCoroutine = {};
  meleePlayer = engine::KnownCast<const MeleePlayer>(UserHero()) != nullptr;
  // Comes last because the opener may hand over at once, and that needs the flags and handles
  // already cleared.
  StartOpener();
}

void SkeletonAI::StartOpener() { StartRoutine(MoveFirst()); }

void SkeletonAI::Update() {
  if (dodges && UserSkillToDodge()) StartRoutine(AvoidSkill());
}

bool SkeletonAI::CheckOutOfRange() const { return OutOfReach(ShotRange(), 1); }

bool SkeletonAI::Ready(int skill) const {
  if (enemy == nullptr) return false;
  switch (skill) {
    case kDash: return enemy->hasSlip;
    case 1: return enemy->hasSkill1;
    case 2: return enemy->hasSkill2;
    case 3: return enemy->hasSkill3;
    case 4: return enemy->hasSkill4;
    default: return false;
  }
}

void SkeletonAI::Cast(int skill) {
  switch (skill) {
    case kDash: Slip(); break;
    case 1: Skill1(); break;
    case 2: Skill2(); break;
    case 3: Skill3(); break;
    case 4: Skill4(); break;
    default: break;
  }
}

int SkeletonAI::BurstLength() const { return DrawFrames(minRangeMove, maxRangeMove); }

float SkeletonAI::Pause() const { return Draw(minTimeWaitMove, maxTimeWaitMove); }

// Turn::None matches neither test and leaves the facing as it is.
void SkeletonAI::TurnFor(Turn turn) {
  if (turn == Turn::Toward) FixScale();
  if (turn == Turn::Away) FixScale2();
}

// --- Openers -----------------------------------------------------------------------------------

Routine SkeletonAI::MoveFirst() {
  for (;;) {
    // Reach is tested before the step, so a hero that spawns in reach hands over without walking.
    // After a dodge the opener ends silently, since the dodge starts the move phase itself.
    if (movedAvoid || !CheckOutOfRange()) {
      if (!movedAvoid) OpenerHandOver();
      co_return;
    }
    AimAtUserHero();
    Move();
    co_await NextFrame{};
  }
}

Routine SkeletonAI::MoveFirst2() {
  while (CheckOutOfRange()) {
    const int a = engine::Random::Range(-4, 5);
    if (!movedAvoid) {
      if (const PlayerAnim* user = UserHero()) {
        // The draw holds for the whole burst while x is the gap to the user's hero, so the slope
        // steepens as the gap closes: a draw of 4 gives (8, 4) from eight units away and (2, 4)
        // from two.
        dirMove = {user->transform().position().x - transform().position().x, static_cast<float>(a), 0};
      }
    }
    const int n = BurstLength();
    for (int i = 0; i < n; ++i) {
      // After a dodge this loop only lets frames pass, leaving the walking to the move phase, and
      // the opener ends without a hand-over once the user's hero is in reach.
      if (!movedAvoid) {
        if (!CheckOutOfRange()) break;
        Move();
      }
      co_await NextFrame{};
    }
  }
  if (!movedAvoid) OpenerHandOver();
}

Routine SkeletonAI::MoveFirst3() {
  for (int test = 0; test < kWaitingOpenerTests && !movedAvoid; ++test) {
    if (!CheckOutOfRange()) {
      // Handed over: no straight opener follows, which would only hand over a second time.
      WaitingOpenerHandOver();
      co_return;
    }
    co_await NextFrame{};
  }
  if (!movedAvoid) StartRoutine(MoveFirst());
}

// --- Move phase --------------------------------------------------------------------------------

void SkeletonAI::StartMove() {
  // Tests for an empty handle, not a running routine: a move phase that ended without StopMove
  // would keep the next one from starting.
  if (moveCoroutine.Empty()) StartRoutine(KeepDistanceToPlayer(), moveCoroutine);
}

void SkeletonAI::StopMove() {
  if (moveCoroutine.Empty()) return;
  StopRoutine(moveCoroutine);
  moveCoroutine = {};
}

void SkeletonAI::StartAttack() {
  // The handle is kept before the script's first step, which may already hand over or restart.
  if (!attackCoroutine.Running()) StartRoutine(AutoAttack(), attackCoroutine);
}

void SkeletonAI::StopAttack() {
  if (attackCoroutine.Empty()) return;
  StopRoutine(attackCoroutine);
  attackCoroutine = {};
}

void SkeletonAI::HandOverToAttack() {
  isMove = false;
  isAttack = true;
  // The script is started before StopMove, because StopMove stops the very routine that is running
  // this.
  MovePhaseHandOver();
  StopMove();
}

Routine SkeletonAI::MovePhaseLockWait() { co_await WaitAttackLock(); }

Routine SkeletonAI::KeepDistanceToPlayer() {
  OnMovePhaseStart();
  co_await NextFrame{};
  isAttack = false;
  const int n = BurstLength();
  // Aimed once for the whole burst, unlike the straight opener, which aims again each frame.
  AimAtUserHero();
  if (dirMove.x == 0) dirMove.x = kSameXDirection;
  for (int i = 0; i < n; ++i) {
    if (!CheckOutOfRange()) {
      HandOverToAttack();
      co_return;
    }
    Move();
    co_await NextFrame{};
  }
  // The loop tests before each step, so this covers the position after the last one: a burst of 3
  // makes three tests there and the fourth here.
  if (!CheckOutOfRange()) {
    HandOverToAttack();
    co_return;
  }
  co_await MovePhaseLockWait();
  co_await IdleWait();
  Idle();
  isMove = false;
  co_await WaitSeconds{Pause()};
  // Empties the handle of the phase running this line; otherwise StartMove would find it taken and
  // start nothing.
  StopMove();
  StartMove();
}

// --- Attack-script steps -----------------------------------------------------------------------

Routine SkeletonAI::Burst(int k, bool combo, bool plainExit) {
  // The bound is inclusive: with k = 2 the attacks go on until the count reads 3. A missing driven
  // hero ends the burst too.
  while (enemy != nullptr && enemy->attackCount <= k) {
    if (CheckOutOfRange()) {
      if (plainExit) {
        co_await OutOfRangeExit();
      } else {
        co_await ScriptExit();
      }
      co_return;
    }
    Attack();
    if (combo) enemy->isAttack = true;
    co_await NextFrame{};
  }
}

Routine SkeletonAI::OutOfRangeExit() {
  co_await WaitSkillLock();
  co_await WaitSeconds{Pause()};
  StartMove();
  // Last, as it stops the script this step belongs to; the move phase has to be started before
  // that.
  StopScript();
}

Routine SkeletonAI::SkillStep(int skill, Turn turn) {
  co_await WaitSkillLock();
  TurnFor(turn);
  // Returns without waiting for the skill to finish; a following step that opens with the skill
  // lock wait does that.
  Cast(skill);
}

Routine SkeletonAI::SkillStepIfReady(int skill, Turn turn) {
  if (!Ready(skill)) co_return;
  co_await SkillStep(skill, turn);
}

Routine SkeletonAI::Retreat(int steps) {
  co_await WaitSkillLock();
  // The direction is taken once and reach is not tested, so the steps run to their full number.
  AimAwayFromUserHero(true);
  for (int i = 0; i < steps; ++i) {
    Move();
    co_await NextFrame{};
  }
}

Routine SkeletonAI::EndAndRestart() {
  co_await WaitSkillLock();
  co_await IdleWait();
  Idle();
  co_await WaitSeconds{Pause()};
  // The running script has to be cleared first, since StartAttack does nothing while one runs.
  StopScript();
  StartScript();
}

Routine SkeletonAI::WaitUserAirborne(int tests, bool& airborne) {
  airborne = false;
  for (int test = 0; test < tests; ++test) {
    const PlayerAnim* user = UserHero();
    if (user != nullptr && user->isThrownAway) {
      airborne = true;
      co_return;
    }
    co_await NextFrame{};
  }
}

engine::Vector3 SkeletonAI::PointBehind(float d, bool inFront) const {
  const PlayerAnim* user = UserHero();
  if (user == nullptr) return transform().position();
  // Behind is the side the user's hero turns its back to: to its right while it faces left.
  const float behind = user->isLeft ? d : -d;
  engine::Vector3 p = user->transform().position();
  // With the user's hero at x = 5 facing left and d = 2, behind is 7 and in front is 3; facing
  // right swaps them.
  p.x += inFront ? -behind : behind;
  return p;
}

engine::Vector3 SkeletonAI::WithinSideMargins(engine::Vector3 p) const {
  // A point past the field's side cannot be reached: the walk step turns the hero back toward
  // the user's hero there. A walk goes no farther than the margin.
  if (ControlGame::ins == nullptr) return p;
  const FieldBounds field = FieldBounds::OfMatch();
  const float low = field.left + kArrived;
  // A field from -10 to 10 allows -9.9 to 9.9. The max keeps the upper bound from falling below
  // the lower one in a very narrow field, which std::clamp does not allow.
  p.x = std::clamp(p.x, low, std::max(low, field.right - kArrived));
  return p;
}

Routine SkeletonAI::WalkToPoint(float d0, float d1, bool inFront, bool untilAvoid, int maxFrames) {
  const auto inField = [this](engine::Vector3 p) { return WithinSideMargins(p); };
  engine::Vector3 target = inField(PointBehind(d0, inFront));
  for (int frame = 0; frame < maxFrames; ++frame) {
    // The distance counts all axes, so the hero has to match the point's height as well as its x.
    if ((transform().position() - target).Magnitude() <= kArrived) co_return;
    if (untilAvoid && isOnAvoid) co_return;
    // The next frame's arrival test uses this point, taken before the step, and not a newer one.
    target = inField(PointBehind(d1, inFront));
    dirMove = target - transform().position();
    Move();
    co_await NextFrame{};
  }
}

// --- Dodge branches ----------------------------------------------------------------------------

Routine SkeletonAI::AvoidSkill() { co_await Hold(); }

Routine SkeletonAI::Dodge(int skill, Turn turn, bool faceAfter, bool stopsRoutines) {
  // Set before the first wait, so an opener still running stops walking and does not hand over
  // later.
  movedAvoid = true;
  if (stopsRoutines) StopForDodge();
  co_await WaitSkillLock();
  isOnAvoid = true;
  TurnFor(turn);
  Cast(skill);
  co_await WaitSkillLock();
  isOnAvoid = false;
  if (faceAfter) FixScale();
  // Does nothing while the move handle is still held, as it can be when `stopsRoutines` is false.
  StartMove();
}

Routine SkeletonAI::DashAway() { return Dodge(kDash, Turn::Away); }

Routine SkeletonAI::SkillAway(int skill) { return Dodge(skill, Turn::Away); }

Routine SkeletonAI::SkillAtUserHero(int skill) { return Dodge(skill, Turn::Toward); }

Routine SkeletonAI::WalkAway(bool waitOnSkillLock, bool stopsRoutines) {
  movedAvoid = true;
  isOnAvoid = true;
  if (stopsRoutines) StopForDodge();
  const int n = BurstLength();
  AimAwayFromUserHero(false);
  for (int i = 0; i < n; ++i) {
    Move();
    co_await NextFrame{};
  }
  isMove = false;
  if (waitOnSkillLock) {
    co_await WaitSkillLock();
  } else {
    co_await WaitAttackLock();
  }
  co_await IdleWait();
  Idle();
  // Waits the lower pause bound itself, not a draw between the two.
  co_await WaitSeconds{minTimeWaitMove};
  isOnAvoid = false;
  StartMove();
}

// Touches neither movedAvoid nor the handles, so the opener, script or move phase under way goes
// on during the hold.
Routine SkeletonAI::Hold() {
  isOnAvoid = true;
  co_await WaitSeconds{kHoldSeconds};
  isOnAvoid = false;
}

// Not a coroutine itself: the flag is read at the call, and the chosen routine is returned for the
// caller to run.
Routine SkeletonAI::DashAwayOrHold() { return Ready(kDash) ? DashAway() : Hold(); }

Routine SkeletonAI::SkillAwayOrHold(int skill) { return Ready(skill) ? SkillAway(skill) : Hold(); }

// The bounds are cumulative: with 50 and 80, a roll of 30 picks the dash, 60 the skill and 80 the
// hold.
Routine SkeletonAI::DodgeByRoll(int dashBelow, int skillBelow, int skill) {
  const int r = Roll();
  if (r < dashBelow) return DashAwayOrHold();
  if (r < skillBelow) return SkillAwayOrHold(skill);
  return Hold();
}

}  // namespace game
