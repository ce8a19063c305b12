/*
 * Runs the attack scripts as coroutines: each step is awaited before the next begins, so the order
 * of the lines is the order in the fight.
 */
#include "game/heroes/corvel/CorvelAI.hpp"

namespace game {

using engine::Routine;

// --- Level 1 -----------------------------------------------------------------------------------

Routine CorvelAI::AutoAttack() {
  co_await Shot();
  co_await Skill(1);
  co_await Settle();
  co_await Shot();
  co_await HandOverToMove();
}

// --- Level 2 -----------------------------------------------------------------------------------

void CorvelAI2::StartOpener() { StartRoutine(Roll() > 54 ? MoveFirst2() : MoveFirst()); }

Routine CorvelAI2::AutoAttack() {
  co_await Shot();
  co_await Skill(3);
  co_await Settle();
  co_await Shot();
  co_await Skill(1);
  co_await Settle();
  co_await Shot();
  co_await HandOverToMove();
}

// Not a coroutine itself: the roll is made at the call, and exactly 50 holds.
Routine CorvelAI2::AvoidSkill() { return Roll() < kDashBelow ? DashAwayOrHold() : Hold(); }

}  // namespace game
