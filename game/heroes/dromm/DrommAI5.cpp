/*
 * Runs a main attack script and, beside it, background scripts that each have a handle of their
 * own. The opener decides by roll whether a background script joins in and which script the
 * walk-in hands over to. Each background script picks a row of steps by roll and readiness, then
 * restarts itself through TB(), so it loops until it is stopped. Main and background scripts drive
 * the same hero and share his attack count, and a dodge has to stop them all.
 */
#include "game/heroes/dromm/DrommAI5.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void DrommAI5::OnSpawn() {
  // The previous life's background scripts ended with it.
  attackCoroutine2 = {};
  attackCoroutine3 = {};
  attackCoroutine4 = {};
  // StartOpener() raises this flag in one branch and nothing else lowers it, so it is reset for
  // each life. The reset comes before the base spawn so that it cannot wipe a choice made from
  // there on.
  openerToScript4_ = false;
  DrommLevel::OnSpawn();
}

bool DrommAI5::CheckOutOfRange2() const { return OutOfReach(kFarReach, reachLanes); }

bool DrommAI5::CheckOutOfRange3() const { return OutOfReach(kMidReach, reachLanes); }

// --- Openers -------------------------------------------------------------------------------------

void DrommAI5::StartOpener() {
  // Up to 45 a second roll picks one of two walk-in openers; 46 to 63 waits for the user's hero
  // first; from 64 on the walk-in leads to the fourth script. Rolling 50 and then 30 gives
  // WaitingOpener(true), the 3.3 reach and the third script.
  const int a = Roll();
  if (a <= 45) {
    StartRoutine(Roll() <= 54 ? MoveFirst() : MoveFirst2());
  } else if (a <= 63) {
    StartRoutine(WaitingOpener(Roll() >= 30));
  } else {
    openerToScript4_ = true;
    StartRoutine(MoveFirst());
  }
}

void DrommAI5::OpenerHandOver() {
  if (openerToScript4_) {
    StartAttack4();
  } else {
    StartAttack();
  }
}

// Tests reach once a frame, starting at once. A hero in reach starts the matching background
// script and ends the wait; running out of tests starts none. If movedAvoid is set, the wait ends
// without the walk-in.
Routine DrommAI5::WaitingOpener(bool mid) {
  for (int test = 0; test < kWaitingOpenerTests && !movedAvoid; ++test) {
    if (!(mid ? CheckOutOfRange3() : CheckOutOfRange2())) {
      if (mid) {
        StartAttack3();
      } else {
        StartAttack2();
      }
      break;
    }
    co_await NextFrame{};
  }
  // Whatever ended the wait, he walks in and starts the main script on arrival.
  if (!movedAvoid) StartRoutine(MoveFirst());
}

// --- Handles -------------------------------------------------------------------------------------

void DrommAI5::StartBackground(int script) {
  // A script that is still running is left alone, so no handle ever covers two copies. Numbers
  // other than 2, 3 and 4 do nothing.
  switch (script) {
    case 2:
      if (!attackCoroutine2.Running()) StartRoutine(AutoAttack2(), attackCoroutine2);
      break;
    case 3:
      if (!attackCoroutine3.Running()) StartRoutine(AutoAttack3(), attackCoroutine3);
      break;
    case 4:
      if (!attackCoroutine4.Running()) StartRoutine(AutoAttack4(), attackCoroutine4);
      break;
    default: break;
  }
}

// Pass only 2, 3 or 4, since any other number selects the fourth handle. Emptying the handle
// afterwards makes a repeated stop return early.
void DrommAI5::StopBackground(int script) {
  engine::RoutineHandle& handle = script == 2 ? attackCoroutine2 : script == 3 ? attackCoroutine3 : attackCoroutine4;
  if (handle.Empty()) return;
  StopRoutine(handle);
  handle = {};
}

void DrommAI5::StartAttack2() { StartBackground(2); }
void DrommAI5::StartAttack3() { StartBackground(3); }
void DrommAI5::StartAttack4() { StartBackground(4); }
void DrommAI5::StopAttack2() { StopBackground(2); }
void DrommAI5::StopAttack3() { StopBackground(3); }
void DrommAI5::StopAttack4() { StopBackground(4); }

// StopAttack() ends only the main script, so each background handle needs its own stop; otherwise
// a background script would keep attacking during the dodge. Stopping one that was never started
// does nothing.
void DrommAI5::StopForDodge() {
  StopAttack();
  StopAttack2();
  StopAttack3();
  StopAttack4();
  StopMove();
}

// --- The main script -----------------------------------------------------------------------------

Routine DrommAI5::AutoAttack() {
  if (Roll() >= 60) {
    co_await B3();
    co_await T();
    co_return;
  }
  const int r2 = Roll();
  // One snapshot serves the whole ladder below. Where it falls short, a branch plays a plainer
  // step: r2 at 55 without AllFour() gives just B3().
  const Readiness ready = ReadyNow();
  if (r2 <= 19) {
    if (ready.AllFour()) {
      co_await ChainStrikeFirst();
    } else {
      co_await B3();
    }
  } else if (r2 <= 34) {
    if (ready.AllFour()) {
      co_await ChainStrikeBetween();
    } else {
      co_await B2();
    }
  } else if (r2 <= 49) {
    if (ready.Everything()) {
      co_await ChainDash();
    } else {
      co_await H();
    }
  } else if (r2 <= 59) {
    if (ready.AllFour()) {
      co_await S(2, Turn::Toward); co_await S(2, Turn::Toward); co_await S(4, Turn::None);
      co_await S(3, Turn::Toward); co_await S(1, Turn::Toward); co_await H();
    } else {
      co_await B3();
    }
  } else if (r2 <= 79) {
    if (ready.Everything()) {
      co_await D(); co_await S(2, Turn::Toward); co_await S(2, Turn::Toward); co_await S(4, Turn::None);
      co_await S(3, Turn::Toward); co_await S(1, Turn::Toward); co_await H();
    } else {
      co_await B2();
    }
  } else {
    // This branch asks Ready() for just the skills its rows use, not the snapshot: r3 at 50 needs
    // skills 1 and 2, r3 at 80 needs skill 3 as well, and up to 32 nothing is asked.
    const int r3 = Roll();
    if (r3 <= 32) {
      co_await S(1, Turn::Toward); co_await H();
    } else if (r3 <= 66) {
      if (Ready(1) && Ready(2)) {
        co_await S(1, Turn::Toward); co_await S(2, Turn::Toward); co_await S(2, Turn::Toward); co_await H();
      } else {
        co_await B3();
      }
    } else if (Ready(1) && Ready(2) && Ready(3)) {
      co_await S(2, Turn::Toward); co_await S(3, Turn::Toward); co_await S(1, Turn::Toward); co_await H();
      co_await S(2, Turn::Toward);
    } else {
      co_await B2();
    }
  }
  co_await T();
}

// --- The background scripts ----------------------------------------------------------------------

Routine DrommAI5::BackgroundRetreat() {
  co_await WaitSkillLock();
  Idle();
  co_await WaitSeconds{Pause()};
  // The main script gives way to the move phase; this one carries on.
  StartMove();
  // The script awaiting this runs under its own handle, so this stop does not reach it and it goes
  // on to its next step.
  StopAttack();
}

// Calls Attack() once a frame until the hero's attack count passes k: with k at 2 it repeats at 0,
// 1 and 2 and ends at 3. A count already above k, or no hero, ends it at once. Reach is tested
// before each call, and losing it leaves through the retreat.
Routine DrommAI5::BackgroundBlows(int k, bool combo) {
  while (enemy != nullptr && enemy->attackCount <= k) {
    if (CheckOutOfRange()) {
      co_await BackgroundRetreat();
      co_return;
    }
    Attack();
    if (combo) enemy->isAttack = true;
    co_await NextFrame{};
  }
}

// The stop must come before the start, because StartBackground() ignores a script that is still
// running. It hits the very script awaiting this step, so no wait may stand between the two calls.
Routine DrommAI5::TB(int script) {
  co_await WaitSkillLock();
  co_await WaitSeconds{Pause()};
  StopBackground(script);
  StartBackground(script);
}

// The same row stands in two branches of AutoAttack(), there closed by H() instead of BH(), so a
// change to the order concerns both places.
Routine DrommAI5::CastSwapStrike(bool dashFirst, bool thenB2) {
  if (dashFirst) co_await D();
  co_await S(2, Turn::Toward); co_await S(2, Turn::Toward); co_await S(4, Turn::None);
  co_await S(3, Turn::Toward); co_await S(1, Turn::Toward); co_await BH();
  if (thenB2) co_await BB2();
}

Routine DrommAI5::AutoAttack2() {
  const int r = Roll();
  const Readiness ready = ReadyNow();
  if (r <= 54) {
    if (ready.AllFour()) {
      co_await CastSwapStrike(false, false);
    } else {
      co_await BB3();
    }
  } else if (ready.Everything()) {
    co_await CastSwapStrike(true, false);
  } else {
    co_await BB2();
  }
  // The number must match the handle this script runs under, or it would restart another script
  // and end itself.
  co_await TB(2);
}

// Four bands, each with a plainer row for when readiness falls short. Every row ends in BB2()
// before the restart.
Routine DrommAI5::AutoAttack3() {
  const int r = Roll();
  const Readiness ready = ReadyNow();
  if (r <= 14) {
    if (ready.Everything()) {
      co_await S(2, Turn::Away); co_await S(4, Turn::Away); co_await D(); co_await S(1, Turn::Toward);
      co_await S(3, Turn::Toward); co_await BH(); co_await S(2, Turn::Toward); co_await BB2();
    } else {
      co_await BH(); co_await BB2();
    }
  } else if (r <= 44) {
    if (ready.AllFour()) {
      co_await S(4, Turn::None); co_await BH(); co_await S(2, Turn::Toward); co_await S(3, Turn::None);
      co_await S(1, Turn::Toward); co_await BH(); co_await BB2();
    } else {
      co_await BB3(); co_await BB2();
    }
  } else if (r <= 74) {
    if (ready.AllFour()) {
      co_await S(2, Turn::Toward); co_await S(4, Turn::None); co_await S(2, Turn::Toward);
      co_await S(3, Turn::Toward); co_await S(1, Turn::Toward); co_await BH(); co_await BB2();
    } else {
      co_await BB2(); co_await BB2();
    }
  } else if (ready.Everything()) {
    co_await CastSwapStrike(true, true);
  } else {
    co_await BB2(); co_await BB2();
  }
  co_await TB(3);
}

Routine DrommAI5::AutoAttack4() {
  const int r = Roll();
  const Readiness ready = ReadyNow();
  // The same two-way choice as the second script, with the border at 57 instead of 54 and BB2()
  // added to the end of the stronger rows.
  if (r <= 57) {
    if (ready.AllFour()) {
      co_await CastSwapStrike(false, true);
    } else {
      co_await BB3(); co_await BB2();
    }
  } else if (ready.Everything()) {
    co_await CastSwapStrike(true, true);
  } else {
    co_await BB2(); co_await BB2();
  }
  co_await TB(4);
}

// --- Dodge ---------------------------------------------------------------------------------------

Routine DrommAI5::AvoidSkill() {
  // One roll is tested against rising limits, so each line covers what the earlier ones left: 25
  // gives SkillAwayOrHold(4), 30 to 59 walks away, and 60 or more holds.
  const int a = Roll();
  if (a <= 4) return DashAwayOrHold();
  if (a <= 19) return ShadowEscape();
  if (a <= 29) return SkillAwayOrHold(4);
  if (a <= 59) return WalkAway(true);
  return Hold();
}

}  // namespace game
