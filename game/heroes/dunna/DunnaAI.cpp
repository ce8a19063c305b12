/*
 * Scripts the brawler's computer opponent at five levels, out of the steps DunnaLevel provides.
 * StartOpener picks the approach, AutoAttack plays one round of skills and hits, and AvoidSkill
 * picks a reaction on the levels that dodge. A round ends by starting the next one or by going
 * back to walking, and each AutoAttack returns at once while there is no enemy.
 */
#include "game/heroes/dunna/DunnaAI.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

// --- Level 1 -----------------------------------------------------------------------------------

void DunnaAI1::OpenerHandOver() {
  // Cleared before the attack starts, because DashPunch(true) puts her in idle only when isMove is
  // false.
  isMove = false;
  StartAttack();
}

Routine DunnaAI1::AutoAttack() {
  if (enemy == nullptr) co_return;
  co_await DashPunch(true);
  for (;;) {
    // Tested before the range, so once attackCount has risen the round restarts even if the target
    // has since stepped out of reach.
    if (enemy->attackCount > 0) {
      co_await WaitSeconds{Pause()};
      StopAttack();
      StartAttack();
      co_return;
    }
    if (CheckOutOfRange()) {
      co_await Leave();
      co_return;
    }
    Attack();
    co_await NextFrame{};
  }
}

// --- Level 2 -----------------------------------------------------------------------------------

void DunnaAI2::StartOpener() { StartRoutine(Roll() > 54 ? MoveFirst2() : MoveFirst()); }

void DunnaAI2::OpenerHandOver() {
  isMove = false;
  StartAttack();
}

Routine DunnaAI2::AutoAttack() {
  if (enemy == nullptr) co_return;
  // DashPunch tests this itself, but here the wait and the walk behind must also be skipped when
  // there was no punch.
  if (Ready(1)) {
    co_await DashPunch(true);
    // Her whole dash punch: wind-up, charge, punch, dash and finish.
    co_await WaitSkillLock();
    if (Roll() < 50) {
      co_await WalkToPoint(kBehind, kBehind, false, true, maxWalkFrames);
      co_await Hit();
      co_await SkillStepIfReady(3, Turn::Toward);
      co_await Hit();
      co_await SkillStepIfReady(3, Turn::Toward);
    }
  }
  co_await Hit();
  co_await Closing(true);
}

// --- Level 3 -----------------------------------------------------------------------------------

void DunnaAI3::StartOpener() { StartRoutine(Roll() >= 40 ? MoveFirst2() : MoveFirst()); }

Routine DunnaAI3::AutoAttack() {
  if (enemy == nullptr) co_return;
  co_await DashPunch(false);
  // Rolled whether or not the dash punch was ready, unlike level 2, where the extra steps need the
  // punch.
  if (Roll() < 50) {
    co_await SkillStepIfReady(2, Turn::None);
    co_await Hit();
    co_await SkillStepIfReady(3, Turn::Toward);
    co_await Hit();
    co_await SkillStepIfReady(3, Turn::Toward);
  }
  co_await Hit();
  co_await Closing(false);
}

// Not a coroutine itself: it rolls at the call and hands back the chosen routine. A roll of 45
// gives the dash away, which turns into Hold when that skill is not ready.
Routine DunnaAI3::AvoidSkill() {
  const int r = Roll();
  if (r < 30) return WalkAwayFromUser();
  if (r < 70) return AwayOrHold(kDash);
  return Hold();
}

// --- Level 4 -----------------------------------------------------------------------------------

void DunnaAI4::StartOpener() { StartRoutine(Roll() >= 40 ? MoveFirst2() : MoveFirst()); }

Routine DunnaAI4::AutoAttack() {
  if (enemy == nullptr) co_return;
  co_await DashPunch(false);
  if (Roll() < 50) {
    co_await SkillStepIfReady(2, Turn::Toward);
    co_await SkillStepIfReady(4, Turn::None);
    co_await Hit();
    co_await SkillStepIfReady(3, Turn::Toward);
    co_await Hit();
    co_await SkillStepIfReady(3, Turn::Toward);
    co_await Hit();
  }
  co_await Hit();
  co_await Closing(false);
}

// A roll of 10 walks away, 30 dashes, 50 uses the dash punch and 65 or more holds.
Routine DunnaAI4::AvoidSkill() {
  const int r = Roll();
  if (r < 20) return WalkAwayFromUser();
  if (r < 40) return AwayOrHold(kDash);
  if (r < 65) return AwayOrHold(1);
  return Hold();
}

// --- Level 5 -----------------------------------------------------------------------------------

void DunnaAI5::StartOpener() {
  // meleePlayer is recorded by the spawn step before the opener is chosen.
  const int r = Roll();
  // One roll is cut into three bands. A roll of 60 gives MoveFirst against a melee hero but
  // MoveFirst2 against others; 75 gives MoveFirst2 and MoveFirst3.
  const int straight = meleePlayer ? 65 : 55;
  const int wavy = meleePlayer ? 80 : 70;
  StartRoutine(r < straight ? MoveFirst() : r < wavy ? MoveFirst2() : MoveFirst3());
}

Routine DunnaAI5::Chain(bool slam) {
  co_await SkillStepIfReady(2, Turn::None);
  co_await DashPunch(false);
  // This branch ends the chain, so the slam and the punches are left out even when `slam` is true.
  if (Roll() >= 50) {
    co_await Combo(3);
    co_return;
  }
  co_await Hit();
  if (slam) co_await SkillStepIfReady(4, Turn::None);
  co_await Hit();
  co_await SkillStepIfReady(3, Turn::Toward);
  co_await Hit();
  co_await SkillStepIfReady(3, Turn::Toward);
  co_await Hit();
}

Routine DunnaAI5::AutoAttack() {
  if (enemy == nullptr) co_return;
  // The second roll is drawn only if this one fails. A first roll of 85 means a combo against a
  // melee hero, but goes on to the second roll against others.
  if (Roll() >= (meleePlayer ? 82 : 88)) {
    co_await Combo(2);
  } else if (Roll() < (meleePlayer ? 55 : 40)) {
    // If one of the four is not ready she falls back to the combo, not to the chain without the
    // slam.
    if (Ready(1) && Ready(2) && Ready(3) && Ready(4)) {
      co_await Chain(true);
    } else {
      co_await Combo(2);
    }
  } else if (Ready(1) && Ready(2) && Ready(3)) {
    co_await Chain(false);
  } else {
    co_await Combo(2);
  }
  co_await Closing(false);
}

Routine DunnaAI5::AvoidSkill() {
  const int r = Roll();
  if (r < 30) return WalkAwayFromUser();
  if (r < 50) return AwayOrHold(kDash);
  if (r < 70) return AwayOrHold(1);
  return Hold();
}

}  // namespace game
