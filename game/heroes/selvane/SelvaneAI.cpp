/*
 * Runs the attack cycles of levels 1 to 3 as coroutines that yield while she waits for a lock,
 * walks, strikes or pauses. Skills are tried through Ready and strikes are counted through
 * enemy->attackCount. Since the user's hero can move and a reaction can begin during a wait, reach
 * and isOnAvoid are read again after the walks. At level 3 a pointer to the run's own handle
 * travels from Cycle through AfterDash and StrikeFromBehind, so that HandOff can stop the run it
 * is called from.
 */
#include "game/heroes/selvane/SelvaneAI.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::WaitSeconds;

// --- Level 1 -----------------------------------------------------------------------------------

Routine SelvaneAI1::AutoAttack() {
  if (enemy == nullptr) co_return;
  if (!CheckOutOfRange()) {
    // The count must start at 0, because a leftover 3 would skip the combo. Reach is not tested
    // again until the three hits are counted.
    enemy->attackCount = 0;
    while (enemy->attackCount < 3) {
      isMove = false;
      Attack();
      enemy->isAttack = true;
      co_await NextFrame{};
    }
    co_await NextFrame{};
  }
  if (Ready(1)) {
    co_await LockWait(enemy->lockedMove);
    Skill1();
  }
  // This isAttack is the level's own flag, not the enemy->isAttack set in the loop above.
  isAttack = false;
  StartMove();
}

// --- Level 2 -----------------------------------------------------------------------------------

void SelvaneAI2::StartOpener() { StartRoutine(Roll() > 54 ? MoveFirst2() : MoveFirst()); }

Routine SelvaneAI2::AutoAttack() {
  if (enemy == nullptr) co_return;
  if (Ready(1)) {
    co_await WaitSkillLock();
    Skill1();
    if (AttackImprint()) {
      co_await Press(2, true, false);
      co_await Walk(Side::Behind, kFar, kFar, true);
      // A reaction that began during the walk now drives her, so the run leaves without StartMove
      // or Restart, which would compete with it.
      if (isOnAvoid) co_return;
      if (!CheckOutOfRange()) {
        co_await WaitSeconds{Pause()};
        Restart();
        co_return;
      }
      StartMove();
      // StopAttack acts on the held attack run; the co_return after it also ends a run that was
      // started without a handle.
      StopAttack();
      co_return;
    }
    co_await Walk(Side::Behind, kFar, kFar, true);
    if (isOnAvoid) co_return;
    const int r = Roll();
    if (r <= 49) {
      co_await Press(2, true, false);
      co_await Walk(Side::Behind, kFar, kFar, true);
      if (CheckOutOfRange()) {
        StartMove();
        co_return;
      }
      co_await WaitSeconds{Pause()};
      Restart();
      co_return;
    }
    if (Ready(1)) {
      co_await WaitSkillLock();
      Skill1();
      if (CheckOutOfRange()) {
        StartMove();
        co_return;
      }
      // A count already above 0 restarts without a strike. Otherwise she attacks once a frame
      // until the first hit is counted.
      for (;;) {
        if (enemy->attackCount > 0) {
          Restart();
          co_return;
        }
        Attack();
        enemy->isAttack = true;
        co_await NextFrame{};
      }
    }
    // Reached with a roll of 50 or more when the dash strike is not ready again, since the branch
    // above leaves by return.
    co_await Walk(Side::Behind, kFar, kFar, true);
    if (CheckOutOfRange()) {
      StartMove();
      co_return;
    }
    co_await Press(1, true, false);
    co_await WaitSeconds{Pause()};
    Restart();
    co_return;
  }
  if (isOnAvoid) co_return;
  if (!CheckOutOfRange()) co_await Press(1, true, false);
  co_await WaitSeconds{Pause()};
  StartMove();
}

Routine SelvaneAI2::AvoidSkill() {
  if (!TakeSkillMark()) co_return;
  if (Roll() > 40) {
    co_await StepAside();
  } else {
    co_await Evade(2);
  }
}

// --- Level 3 -----------------------------------------------------------------------------------

void SelvaneAI3::OnSpawn() {
  // Handles from an earlier life are dropped before the base OnSpawn, so whatever it starts finds
  // clean slots.
  for (RoutineHandle& run : directRuns_) run = {};
  nextDirectRun_ = 0;
  SelvaneLevel::OnSpawn();
}

void SelvaneAI3::StartOpener() {
  const int r = Roll();
  StartRoutine(r < 30 ? MoveFirst() : r < 70 ? MoveFirst2() : MoveFirst3());
}

void SelvaneAI3::StartCycleDirectly() {
  // Cycle gets the slot's address because the handle does not exist until the run is started; the
  // slot is a member, so the address outlives this call. After slot 7 the index wraps, (7 + 1) % 8
  // = 0, and the ninth start reuses the first slot.
  RoutineHandle& slot = directRuns_[nextDirectRun_];
  nextDirectRun_ = (nextDirectRun_ + 1) % kDirectRuns;
  StartRoutine(Cycle(&slot), slot);
}

void SelvaneAI3::HandOff(RoutineHandle* self) {
  StartMove();
  StopAttack();
  // A run without a handle ends at its next wait too.
  if (self != nullptr) StopRoutine(*self);
}

Routine SelvaneAI3::Close() {
  if (Ready(3)) {
    co_await WaitSkillLock();
    Skill3();
  }
  // The waves' close is a lock wait, a pause and a restart like every other close.
  co_await WaitSkillLock();
  co_await WaitSeconds{Pause()};
  Restart();
}

Routine SelvaneAI3::Cycle(RoutineHandle* self) {
  if (enemy == nullptr) co_return;
  // One roll splits the run: 49 tries the dash strike at once, 50 tries the waves first. Both
  // paths share AfterDash, told apart by formA.
  const int r0 = Roll();
  if (r0 <= 49) {
    if (Ready(1)) {
      co_await WaitSkillLock();
      Skill1();
      co_await AfterDash(true, self);
      co_return;
    }
    if (!CheckOutOfRange()) {
      co_await Press(1, true, false);
      co_await WaitSeconds{Pause()};
      Restart();
      co_return;
    }
    co_await WaitSeconds{Pause()};
    StartMove();
    StopAttack();
    co_return;
  }
  if (Ready(3)) {
    co_await WaitSkillLock();
    Skill3();
  }
  if (Ready(1)) {
    co_await WaitSkillLock();
    Skill1();
    co_await AfterDash(false, self);
    co_return;
  }
  if (!CheckOutOfRange()) {
    // A run the move phase started finds the level's flag set and strikes not at all here.
    while (enemy->attackCount < 1 && !isAttack) {
      Attack();
      co_await NextFrame{};
    }
    co_await WaitSeconds{Pause()};
    Restart();
    co_return;
  }
  co_await WaitSeconds{Pause()};
  StartMove();
  StopAttack();
}

Routine SelvaneAI3::StrikeFromBehind(RoutineHandle* self) {
  if (CheckOutOfRange()) {
    // HandOff returns here like any call, so control still reaches the walk below, where the
    // stopped run ends.
    HandOff(self);
  } else {
    co_await Press(2, true, false);
  }
  co_await Walk(Side::Behind, kFar, kNear, true);
  if (isOnAvoid) co_return;
  co_await Close();
}

Routine SelvaneAI3::AfterDash(bool formA, RoutineHandle* self) {
  if (AttackImprint()) {
    co_await StrikeFromBehind(self);
    co_return;
  }
  co_await Walk(Side::Behind, kFar, kNear, true);
  if (!isOnAvoid && !CheckOutOfRange()) {
    // If a reaction starts when the count is 1, form A leaves the burst at the next test, while
    // form B goes on until the count is 3.
    while (enemy->attackCount < 3 && !(formA && isOnAvoid)) {
      Attack();
      enemy->isAttack = true;
      co_await NextFrame{};
    }
  } else if (!isOnAvoid) {
    HandOff(self);
  } else {
    StopAttack();
  }
  const int r1 = Roll();
  if (r1 <= 49) {
    co_await StrikeFromBehind(self);
    co_return;
  }
  if (Ready(3)) {
    co_await WaitSkillLock();
    Skill3();
  }
  if (!Ready(1)) {
    co_await Walk(Side::Behind, kFar, kNear, true);
    co_await WaitSeconds{Pause()};
    Restart();
    co_return;
  }
  co_await WaitSkillLock();
  Skill1();
  if (CheckOutOfRange()) {
    co_await WaitSeconds{Pause()};
    // The pause after this call is the stopped run's next wait, so it ends there and does not
    // reach Restart.
    HandOff(self);
    co_await WaitSeconds{Pause()};
    Restart();
    co_return;
  }
  co_await Press(1, true, false);
  co_await WaitSeconds{Pause()};
  Restart();
}

Routine SelvaneAI3::AvoidSkill() {
  if (!TakeSkillMark()) co_return;
  const int r = Roll();
  // A roll of 29 gives the guard, 30 to 79 the step aside, and 80 the dash.
  if (r >= 30 && r < 80) {
    co_await StepAside();
  } else {
    // The guard, or the dash along her facing.
    co_await Evade(r < 30 ? 2 : kDash);
  }
}

}  // namespace game
