/*
 * Runs the attacks of levels 4 and 5 from one shared AutoAttack: a first roll decides on the plain
 * combo, a second goes through PickRoute. The derived classes supply the bounds, the ShortCombo
 * fallback and the reactions. A route starts only when SkillsReady holds for it, and a combo
 * replaces it otherwise. Scripts finish through Close or HandOver, apart from level 4's
 * ShortCombo, which starts the move phase itself.
 */
#include "game/heroes/brisova/BrisovaAI45.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void BrisovaTopLevel::OpenerHandOver() {
  isMove = false;
  StartAttack();
}

bool BrisovaTopLevel::SkillsReady(bool withSpin) const {
  // Without withSpin the fourth skill is not asked about, so the two routes that do not use it can
  // run while the spin is not ready.
  return Ready(1) && Ready(2) && Ready(3) && (!withSpin || Ready(4));
}

BrisovaTopLevel::Route BrisovaTopLevel::PickRoute(int r2) const {
  // The first bound above the roll wins, so the bounds must ascend. With level 4's 20, 40, 50 and
  // 70, a roll of 45 passes the first two and picks SkillsFirstSpin, while 70 is below none and
  // picks ThrowByKnives.
  const std::array<int, 4> bounds = RouteBounds();
  if (r2 < bounds[0]) return Route::ThrowBlinkSpin;
  if (r2 < bounds[1]) return Route::ThrowBlinkKnivesSpin;
  if (r2 < bounds[2]) return Route::SkillsFirstSpin;
  if (r2 < bounds[3]) return Route::ThrowWalkAway;
  return Route::ThrowByKnives;
}

Routine BrisovaTopLevel::AutoAttack() {
  if (enemy == nullptr) co_return;
  co_await NextFrame{};
  if (Roll() < PlainBelow()) {
    co_await Combo(3);
    co_await Close(true);
    co_return;
  }
  // The route gets a fresh roll, so its bounds are not narrowed by the share the plain combo took
  // from the first one.
  switch (PickRoute(Roll())) {
    case Route::ThrowBlinkSpin:
      if (SkillsReady(true)) {
        co_await ThrowBlinkSpin();
      } else {
        co_await ShortCombo();
      }
      break;
    case Route::ThrowBlinkKnivesSpin:
      if (SkillsReady(true)) {
        co_await ThrowBlinkKnivesSpin();
      } else {
        co_await ComboHandOver();
      }
      break;
    case Route::SkillsFirstSpin:
      if (SkillsReady(true)) {
        co_await SkillsFirstSpin();
      } else {
        co_await ComboHandOver();
      }
      break;
    case Route::ThrowWalkAway:
      if (SkillsReady(false)) {
        co_await ThrowWalkAway();
      } else {
        co_await ComboHandOver();
      }
      break;
    case Route::ThrowByKnives:
      if (SkillsReady(false)) {
        co_await ThrowByKnives();
      } else {
        co_await ComboHandOver();
      }
      break;
  }
}

Routine BrisovaTopLevel::ComboHandOver() {
  co_await Combo(3);
  co_await HandOver();
}

Routine BrisovaTopLevel::ThrowBlinkSpin() {
  co_await Skill(1, Turn::Toward, true);
  co_await DoubleCombo();
  co_await Skill(3);
  co_await SingleHit();
  co_await Skill(2, Turn::Toward, true);
  co_await SingleHit();
  co_await WalkToKnife();
  co_await Skill(4, Turn::None, true);
  co_await SpinWait();
  co_await Close(true);
}

Routine BrisovaTopLevel::ThrowBlinkKnivesSpin() {
  co_await Skill(1, Turn::Toward, true);
  co_await DoubleCombo();
  co_await Skill(3);
  co_await Skill(2);
  co_await SingleHit();
  co_await WalkToKnife();
  co_await Skill(4);
  co_await SpinWait();
  co_await Close(true);
}

Routine BrisovaTopLevel::SkillsFirstSpin() {
  co_await Skill(3);
  co_await Skill(2);
  co_await Skill(1, Turn::Toward);
  co_await WalkToKnife();
  // This is the route's second use of skill 3; SkillsReady was asked only once, before the route
  // began.
  co_await Skill(3);
  co_await Skill(4);
  co_await SpinWait();
  co_await Close(true);
}

Routine BrisovaTopLevel::ThrowWalkAway() {
  co_await Skill(1, Turn::Toward);
  co_await DoubleCombo();
  co_await Skill(3);
  co_await SingleHit();
  co_await Skill(2);
  co_await WalkAwaySteps();
  co_await Skill(3);
  co_await HandOver();
}

Routine BrisovaTopLevel::ThrowByKnives() {
  co_await Skill(1, Turn::Toward);
  co_await DoubleCombo();
  // Asked only after the throw and the combos, since they may change the answer. Both branches use
  // skills 2 and 3, but only the one without a knife walks away.
  if (HasGroundKnife()) {
    co_await Skill(2);
    co_await Skill(3);
    co_await Combo(3);
    co_await Skill(3);
    co_await HandOver();
    co_return;
  }
  co_await Skill(3);
  co_await SingleHit();
  co_await Skill(2);
  co_await WalkAwaySteps();
  co_await Skill(3);
  co_await SingleHit();
  co_await HandOver();
}

// --- Level 4 -----------------------------------------------------------------------------------

void BrisovaAI4::StartOpener() {
  const int r = Roll();
  StartRoutine(r < 60 ? MoveFirst() : r < 75 ? MoveFirst2() : MoveFirst3());
}

Routine BrisovaAI4::ShortCombo() {
  co_await Combo(3);
  // No lock wait and no idle: she goes straight to the move phase after her pause.
  co_await WaitSeconds{Pause()};
  StartMove();
  // This stands last, so no step of the script depends on running after the attack has been
  // stopped.
  StopAttack();
}

Routine BrisovaAI4::AvoidSkill() {
  co_await NextFrame{};
  if (Roll() < 55) {
    co_await WalkAway(false);
  } else {
    co_await DashAwayIfReady();
  }
}

// --- Level 5 -----------------------------------------------------------------------------------

void BrisovaAI5::StartOpener() {
  const int r = Roll();
  // Rolls below 70 take MoveFirst, 70 to 79 MoveFirst2 and the rest MoveFirst3. Compared with
  // level 4, the first band ends at 70 instead of 60 and the second is 10 wide instead of 15.
  StartRoutine(r < 70 ? MoveFirst() : r < 80 ? MoveFirst2() : MoveFirst3());
}

Routine BrisovaAI5::AvoidSkill() {
  co_await NextFrame{};
  // Unlike level 4 there is no walking away here: a roll of 39 tries the dash, and 40 or more
  // holds.
  if (Roll() < 40) {
    co_await DashAwayIfReady();
  } else {
    co_await Hold();
  }
}

}  // namespace game
