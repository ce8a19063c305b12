#include "game/heroes/kaerno/KaernoAI.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::Routine;


// --- Level 1 -------------------------------------------------------------------------------------

void KaernoAI::OpenerHandOver() {
  isMove = false;
  StartAttack();
}

Routine KaernoAI::AutoAttack() {
  co_await S(1);
  co_await H();
  co_await T();
}

// --- Level 2 -------------------------------------------------------------------------------------

void KaernoAI2::StartOpener() { StartRoutine(Roll() > 54 ? MoveFirst2() : MoveFirst()); }

Routine KaernoAI2::PatternA() {
  co_await S(3);
  co_await S(1);  // during the dash: the whirl
  co_await H();
  co_await S(3);
  co_await S(1);
  if (Roll() <= 49) co_await H();
  co_await T();
}

Routine KaernoAI2::PatternB() {
  co_await S(3);
  co_await S(1);
  co_await H();
  co_await S(1);
  if (Roll() <= 49) {
    co_await S(3);
    co_await H();
  }
  co_await T();
}

Routine KaernoAI2::AutoAttack() {
  if (Roll() < 35) {
    co_await PatternA();
  } else {
    co_await PatternB();
  }
}

Routine KaernoAI2::AvoidSkill() {
  if (Roll() > 58) return Hold();
  return WalkAway(true);
}

// --- Level 3 -------------------------------------------------------------------------------------

void KaernoAI3::StartOpener() {
  const int r = Roll();
  StartRoutine(r < 30 ? MoveFirst() : r < 70 ? MoveFirst2() : MoveFirst3());
}

Routine KaernoAI3::AutoAttack() {
  if (Roll() >= 82) {
    co_await B3();
    co_await T();
    co_return;
  }
  // r2 0-34 the chain of skills 2 then 3, 35-69 of 3 then 2, 70-99 the finisher branch.
  const int r2 = Roll();
  co_await SkillChainBands(r2, ReadyNow(), 34, 69, false, false);
}

Routine KaernoAI3::AvoidSkill() {
  const int a = Roll();
  if (a <= 29) return WalkAway(true);
  if (a <= 69) return AwayIfReady(3, false);
  return AwayIfReady(kDash, false);
}

// --- Level 4 -------------------------------------------------------------------------------------

void KaernoAI4::StartOpener() {
  const int r = Roll();
  StartRoutine(r < 30 ? MoveFirst() : r < 70 ? MoveFirst2() : MoveFirst3());
}

Routine KaernoAI4::AutoAttack() {
  if (Roll() >= 80) {
    co_await B3();
    co_await T();
    co_return;
  }
  // r2 0-29 the airborne band, 30-49 the chain of skills 2 then 3, 50-79 of 3 then 2, 80-99 the
  // finisher branch; P after every skill 3.
  const int r2 = Roll();
  const Readiness ready = ReadyNow();
  if (r2 <= 29) {
    co_await AirborneBand(r2, ready, true, false);
    co_await T();
  } else {
    co_await SkillChainBands(r2, ready, 49, 79, true, false);
  }
}

Routine KaernoAI4::AvoidSkill() {
  const int a = Roll();
  if (a <= 24) return Hold();
  if (a <= 64) return AwayIfReady(3, true);
  return AwayIfReady(kDash, true);
}

// --- Level 5 -------------------------------------------------------------------------------------

void KaernoAI5::StartOpener() {
  // The spawn step has recorded the user's hero's kind before it asks for the opener.
  rangedUser = !meleePlayer;
  const int r = Roll();
  const int straight = rangedUser ? 69 : 64;
  StartRoutine(r <= straight ? MoveFirst() : r <= 79 ? MoveFirst2() : MoveFirst3());
}

Routine KaernoAI5::AutoAttack() {
  if (Roll() >= (rangedUser ? 80 : 84)) {
    co_await B3();
    co_await T();
    co_return;
  }
  const int r2 = Roll();
  const Readiness ready = ReadyNow();
  // The bands of r2: 0-7 and the second airborne chain up to 29 (34 against a melee hero), the
  // two chains of skills 1 to 3 up to 49 and 79 (74), the finisher branch above.
  const int secondChainTop = rangedUser ? 29 : 34;
  const int slashChainTop = rangedUser ? 79 : 74;
  if (r2 <= secondChainTop) {
    co_await AirborneBand(r2, ready, false, true);
    co_await T();
  } else {
    co_await SkillChainBands(r2, ready, 49, slashChainTop, false, true);
  }
}

Routine KaernoAI5::AvoidSkill() {
  const int a = Roll();
  if (a <= 19) return Hold();
  if (a <= 54) return AwayIfReady(3, false);
  if (a <= 79) return AwayIfReady(kDash, false);
  return CounterDash();
}

}  // namespace game
