/*
 * Scripts the gunner's four levels as coroutines. An opener is picked by a roll on levels 2 to 4,
 * AutoAttack plays one pass of shots, walking and skills, and Restart at its end leads into the
 * next pass. AvoidSkill returns the routine that answers a skill of the user's hero.
 */
#include "game/heroes/omrik/OmrikAI.hpp"

#include "engine/core/Routine.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;

// --- Level 1 -----------------------------------------------------------------------------------

Routine OmrikAI::AutoAttack() {
  co_await Burst(1, true);
  co_await Retreat(kRetreatSteps);
  co_await WaitSkillLock();
  Idle();
  co_await SkillStepIfReady(1, kToward);
  co_await Restart(false, true);
}

// --- Level 2 -----------------------------------------------------------------------------------

void OmrikAI2::StartOpener() { StartRoutine(Roll() > 54 ? MoveFirst2() : MoveFirst()); }

Routine OmrikAI2::AutoAttack() {
  co_await Burst(1, true);
  co_await Retreat(kRetreatSteps);
  if (!CheckOutOfRange2()) {
    co_await SkillChoice();
  } else {
    AimAtUserHero();
    // Reach is tested before each step, so he chooses a skill as soon as he is within it. If 110
    // frames are not enough, the pass ends without a skill.
    for (int frame = 0; frame < kApproachFrames; ++frame) {
      if (!CheckOutOfRange2()) {
        co_await SkillChoice();
        break;
      }
      Move();
      co_await NextFrame{};
    }
  }
  co_await Restart(true, true);
}

Routine OmrikAI2::SkillChoice() {
  // With both ready, a roll of 44 picks the grenade and 45 the aimed shot; otherwise the aimed
  // shot is tried first.
  if (Ready(1) && Ready(2)) {
    co_await SkillStep(Roll() < 45 ? 1 : 2, kToward);
  } else {
    co_await FirstReady(2, 1);
  }
}

Routine OmrikAI2::AvoidSkill() {
  if (Roll() < 50) return Hold();
  return WalkAway(true);
}

// --- Level 3 -----------------------------------------------------------------------------------

void OmrikAI3::StartOpener() { StartRoutine(Roll() > 49 ? MoveFirst2() : MoveFirst()); }

Routine OmrikAI3::AutoAttack() {
  co_await Burst(0, false);
  co_await NextFrame{};
  if (Ready(1) && Ready(2) && Ready(3)) {
    co_await SkillStepIfReady(3, kToward);
    co_await SkillStepIfReady(2, kToward);
    co_await SkillStepIfReady(1, kToward);
  } else {
    co_await FirstReady(1, 2, 3);
  }
  co_await NextFrame{};
  co_await WaitSkillLock();
  // The direction is set once for all the steps below: he closes in when out of range and backs
  // off when within it.
  if (CheckOutOfRange()) {
    AimAtUserHero();
  } else {
    AimAwayFromUserHero(true);
  }
  for (int i = 0; i < kWalkSteps; ++i) {
    co_await NextFrame{};
    Move();
  }
  co_await Restart(true, false);
}

Routine OmrikAI3::AvoidSkill() {
  if (Roll() >= 50) return DashAwayEndingWalk();
  return Hold();
}

// --- Level 4 -----------------------------------------------------------------------------------

void OmrikAI4::StartOpener() { StartRoutine(Roll() > 59 ? MoveFirst2() : MoveFirst()); }

Routine OmrikAI4::AutoAttack() {
  co_await Burst(0, false);
  co_await FirstReady(4, 3, 2, 1);
  if (!CheckOutOfRange2()) {
    co_await SkillStepIfReady(3, kToward);
    co_await Retreat(kRetreatSteps);
    co_await SkillStepIfReady(3, kToward);
    co_await Return(kReturnSteps);
    // One roll decides for both skills: 49 goes on to them, 50 goes straight to the restart.
    if (Roll() < 50) {
      co_await SkillStepIfReady(2, kToward);
      co_await SkillStepIfReady(1, kToward);
    }
  }
  co_await Restart(true, false);
}

Routine OmrikAI4::AvoidSkill() {
  // A roll of 59 holds and 60 dashes, so he holds more often than on level 3.
  if (Roll() >= 60) return DashAwayEndingWalk();
  return Hold();
}

}  // namespace game
