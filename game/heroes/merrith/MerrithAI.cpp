/*
 * Scripts the attacks of four behaviour levels as routines that await one step after another; each
 * script ends by starting the attack afresh, so it repeats. Levels 2 to 4 pick their opener by a
 * roll: above 54 on level 2, or above 59 on levels 3 and 4, it is MoveFirst2, otherwise MoveFirst.
 */
#include "game/heroes/merrith/MerrithAI.hpp"

namespace game {

using engine::Routine;

namespace {
constexpr auto kToward = SkeletonAI::Turn::Toward;
}  // namespace

// --- Level 1 -----------------------------------------------------------------------------------

Routine MerrithAI::AutoAttack() {
  co_await Burst(0, false);
  co_await SkillStepIfReady(1, kToward);
  // No lock wait: the burst tries every frame until the slide's shot is over.
  co_await Burst(0, false);
  co_await EndAndRestart();
}

// --- Level 2 -----------------------------------------------------------------------------------

void MerrithAI2::StartOpener() { StartRoutine(Roll() > 54 ? MoveFirst2() : MoveFirst()); }

Routine MerrithAI2::AutoAttack() {
  co_await Burst(0, false);
  co_await SkillStepIfReady(1, kToward);
  co_await Burst(0, false);
  co_await SkillStepTowardBelow(2, 60);
  co_await WaitInvisibility();
  co_await Burst(0, false, true);
  co_await EndAndRestart();
}

// Not a coroutine itself: it hands on the routine that DodgeByRoll creates.
Routine MerrithAI2::AvoidSkill() { return DodgeByRoll(55, 55, 1); }

// --- Level 3 -----------------------------------------------------------------------------------

void MerrithAI3::StartOpener() { StartRoutine(Roll() > 59 ? MoveFirst2() : MoveFirst()); }

Routine MerrithAI3::AutoAttack() {
  co_await Burst(1, true);
  co_await ShotAfterEachSkill();
  co_await Retreat(kRetreatSteps);
  // The end and restart, standing a second time once her attack is free.
  co_await WaitSkillLock();
  Idle();
  co_await WaitAttackLock();
  Idle();
  co_await engine::WaitSeconds{Pause()};
  // Stopping comes before starting, so that the new script does not run beside the old one.
  StopAttack();
  StartAttack();
}

Routine MerrithAI3::AvoidSkill() { return DodgeByRoll(25, 60, 1); }

// --- Level 4 -----------------------------------------------------------------------------------

void MerrithAI4::StartOpener() { StartRoutine(Roll() > 59 ? MoveFirst2() : MoveFirst()); }

bool MerrithAI4::CheckOutOfRange2() const { return OutOfReach(kNearDistance, 1); }

Routine MerrithAI4::AutoAttack() {
  co_await Burst(0, false);
  // Tested once, after the first blow: the branch holds to its end even if the distance changes
  // meanwhile. Only the near branch names its skills one by one, in the order 2, 1, 3.
  if (CheckOutOfRange2()) {
    co_await WaitSkillLock();
    co_await Burst(0, false);
    co_await ShotAfterEachSkill();
  } else {
    co_await SkillStepTowardBelow(2, 60);
    co_await SkillStepIfReady(1, kToward);
    co_await Burst(0, false);
    co_await SkillStepIfReady(3, kToward);
    co_await Burst(0, false);
  }
  // Shared by both branches, so the retreat step comes before the restart whichever was taken.
  co_await Retreat(kRetreatSteps);
  co_await EndAndRestart();
}

Routine MerrithAI4::AvoidSkill() { return DodgeByRoll(40, 75, 1); }

}  // namespace game
