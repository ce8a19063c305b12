/*
 * Plays the attack scripts of four behaviour levels as coroutines; the levels above the first also
 * pick an opener and a dodge by roll. A script awaits its steps one after another, so the written
 * order is the order of play. The dodges are plain functions that return the chosen routine to
 * their caller.
 */
#include "game/heroes/dromm/DrommAI.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;

// --- Level 1 -------------------------------------------------------------------------------------

Routine DrommAI::AutoAttack() {
  co_await H(false);
  co_await S(3, Turn::Toward);
  co_await H(false);
  co_await T();
}

// --- Level 2 -------------------------------------------------------------------------------------

void DrommAI2::StartOpener() { StartRoutine(Roll() > 54 ? MoveFirst2() : MoveFirst()); }

Routine DrommAI2::AutoAttack() {
  co_await H(false);
  co_await S(3, Turn::None);
  co_await S(1, Turn::None);
  co_await H(false);
  co_await T();
}

Routine DrommAI2::AvoidSkill() { return DodgeByRoll(40, 40, kDash); }

// --- Level 3 -------------------------------------------------------------------------------------

void DrommAI3::StartOpener() { StartRoutine(Roll() >= 65 ? MoveFirst2() : MoveFirst()); }

// The direction is taken once, before the loop: at x 5 against the user's 2 it is +3. Equal x
// gives zero, and without a user's hero the previous dirMove stays.
Routine DrommAI3::WalkAway() {
  if (const PlayerAnim* user = UserHero()) {
    dirMove = {transform().position().x - user->transform().position().x, 0, 0};
  }
  for (int i = 0; i < kWalkAwayFrames; ++i) {
    Move();
    co_await NextFrame{};
  }
}

Routine DrommAI3::AutoAttack() {
  if (Roll() <= 49) {
    // The shadow combo.
    co_await S(2, Turn::Toward);
    co_await S(3, Turn::None);
    co_await S(1, Turn::Toward);
    co_await H(false);
    co_await T();
    co_return;
  }
  // The hit and run: a combo by the shadow, a walk away, then maybe back onto it.
  co_await S(2, Turn::Toward);
  co_await S(1, Turn::Toward);
  co_await S(3, Turn::None);
  co_await H(false);
  co_await WalkAway();
  // A fresh roll, separate from the one that chose this script. The condition covers this step
  // alone; the steps below play either way.
  if (Roll() <= 49) co_await S(2, Turn::Toward);
  co_await S(1, Turn::Toward);
  co_await S(3, Turn::None);
  co_await H(true);
  co_await T();
}

Routine DrommAI3::AvoidSkill() {
  const int a = Roll();
  if (a <= 29) return DashAwayOrHold();
  if (a <= 69) return ShadowEscape();
  return Hold();
}

// --- Level 4 -------------------------------------------------------------------------------------

void DrommAI4::StartOpener() { StartRoutine(Roll() >= 50 ? MoveFirst2() : MoveFirst()); }

Routine DrommAI4::AutoAttack() {
  if (Roll() >= 60) {
    co_await H();
    co_await T();
    co_return;
  }
  const int r2 = Roll();
  // Readiness is read once, before the choice, and not again while a chain runs. With r2 at 30,
  // AllFour() leads to ChainStrikeBetween() and its absence to B2().
  const Readiness ready = ReadyNow();
  if (r2 <= 19) {
    if (ready.AllFour()) {
      co_await ChainStrikeFirst();
    } else {
      co_await B3();
    }
  } else if (r2 <= 44) {
    if (ready.AllFour()) {
      co_await ChainStrikeBetween();
    } else {
      co_await B2();
    }
  } else if (ready.Everything()) {
    co_await ChainDash();
  } else {
    co_await H();
  }
  co_await T();
}

// The bands end lower than at level 3: a roll of 60 gets ShadowEscape() there but Hold() here.
Routine DrommAI4::AvoidSkill() {
  const int a = Roll();
  if (a <= 24) return DashAwayOrHold();
  if (a <= 59) return ShadowEscape();
  return Hold();
}

}  // namespace game
