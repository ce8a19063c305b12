/*
 * Scripts four attack levels as coroutines whose steps are awaited one after another, so a retreat
 * has ended before a skill is tried. No level stores anything between passes: rolls and readiness
 * are asked afresh each time. Openers and dodges only choose among routines of the shared
 * skeleton.
 */
#include "game/heroes/pellis/PellisAI.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::Routine;

namespace {
constexpr int kRetreatSteps = 28;
constexpr auto kToward = SkeletonAI::Turn::Toward;
}  // namespace

// --- Level 1 -----------------------------------------------------------------------------------

Routine PellisAI1::AutoAttack() {
  // The number is one less than the hits: 2 gives the three-hit combo, 0 a single shot.
  co_await Burst(2, true);
  co_await Retreat(kRetreatSteps);
  co_await SkillStepIfReady(1, kToward);
  co_await EndAndRestart();
}

// --- Level 2 -----------------------------------------------------------------------------------

void PellisAI2::StartOpener() { StartRoutine(Roll() > 54 ? MoveFirst2() : MoveFirst()); }

Routine PellisAI2::AutoAttack() {
  co_await Burst(1, true);
  co_await Retreat(kRetreatSteps);
  // A skipped skill is not replaced by the other.
  co_await SkillStepIfReady(Roll() < 45 ? 1 : 2, kToward);
  co_await EndAndRestart();
}

Routine PellisAI2::AvoidSkill() { return DashAwayOrHold(); }

// --- Level 3 -----------------------------------------------------------------------------------

void PellisAI3::StartOpener() { StartRoutine(Roll() >= 30 ? MoveFirst2() : MoveFirst()); }

Routine PellisAI3::AutoAttack() {
  co_await Burst(0, false);
  co_await Retreat(kRetreatSteps);
  // All three must be ready for the chain to start, but 2 and 1 are asked again when their turn
  // comes, since time has passed by then.
  if (Ready(1) && Ready(2) && Ready(3)) {
    co_await SkillStep(3, kToward);
    co_await SkillStepIfReady(2, kToward);
    co_await SkillStepIfReady(1, kToward);
  } else {
    // At most one skill: with 1 not ready and both 2 and 3 ready, 2 is cast and the loop stops.
    for (int skill = 1; skill <= 3; ++skill) {
      if (!Ready(skill)) continue;
      co_await SkillStep(skill, kToward);
      break;
    }
  }
  co_await EndAndRestart();
}

Routine PellisAI3::AvoidSkill() { return DodgeByRoll(40, 70, 1); }

// --- Level 4 -----------------------------------------------------------------------------------

void PellisAI4::StartOpener() { StartRoutine(Roll() > 54 ? MoveFirst2() : MoveFirst()); }

bool PellisAI4::CheckOutOfRange2() const { return OutOfReach(kCloseDistance, -1); }

Routine PellisAI4::AutoAttack() {
  co_await Burst(0, false);
  co_await Retreat(kRetreatSteps);
  if (!CheckOutOfRange2()) {
    const int r = Roll();
    // One roll serves the whole ladder: 20 gives skill 1, 40 skill 4, 60 skill 3 and 90 the dash.
    const int action = r < 35 ? 1 : r < 55 ? 4 : r < 80 ? 3 : kDash;
    // The dash goes toward the user's hero, as the skills do.
    co_await SkillStepIfReady(action, kToward);
  }
  for (int skill = 1; skill <= 4; ++skill) co_await SkillStepIfReady(skill, kToward);
  co_await EndAndRestart();
}

Routine PellisAI4::AvoidSkill() { return DodgeByRoll(40, 70, 1); }

}  // namespace game
