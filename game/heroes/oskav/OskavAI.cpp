/*
 * Chooses how each level opens, in what order it attacks and how it dodges. An attack script is a
 * routine that awaits its steps one after another, so a step begins only when the one before has
 * finished. Openers are rolled once per start, and the level 5 ones give up when movedAvoid is
 * set. Level 5 also keeps a second script with its own handle, and its start, stop and hand-over
 * hooks pick between the two.
 */
#include "game/heroes/oskav/OskavAI.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/core/KnownCast.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/combat/RangePlayer.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;

// --- Level 1 -------------------------------------------------------------------------------------

Routine OskavAI::AutoAttack() {
  co_await H();
  co_await S(1);
  co_await H();
  co_await T();
}

// --- Level 2 -------------------------------------------------------------------------------------

void OskavAI2::StartOpener() { StartRoutine(Roll() > 54 ? MoveFirst2() : MoveFirst()); }

Routine OskavAI2::AutoAttack() {
  co_await S(3, Turn::Toward);
  co_await S(1);
  co_await H();
  co_await T();
}

// Not a coroutine itself: the roll is made at the call, and the chosen routine is handed back for
// the caller to run.
Routine OskavAI2::AvoidSkill() {
  if (Roll() > 44) return Hold();
  return WalkAway(true);
}

// --- Level 3 -------------------------------------------------------------------------------------

void OskavAI3::StartOpener() {
  // One roll serves both tests: 35 fails the first and takes MoveFirst2, while 40 and up takes the
  // SkeletonAI opener.
  const int r = Roll();
  StartRoutine(r < 30 ? MoveFirst() : r < 40 ? MoveFirst2() : SkeletonAI::MoveFirst3());
}

Routine OskavAI3::AutoAttack() {
  co_await S(3, Turn::Toward);
  co_await S(1);
  co_await H();
  co_await T();
}

Routine OskavAI3::AvoidSkill() {
  const int r = Roll();
  if (r < 40) return WalkAway(true);
  if (r < 70) return AwayOrHold(2, Turn::None);
  return AwayOrHold(kDash, Turn::Away);
}

// --- Level 4 -------------------------------------------------------------------------------------

void OskavAI4::StartOpener() {
  const int r = Roll();
  StartRoutine(r < 30 ? MoveFirst() : r < 40 ? MoveFirst2() : SkeletonAI::MoveFirst3());
}

Routine OskavAI4::AutoAttack() {
  co_await S(4);
  co_await S(3);
  co_await S(1);
  co_await H();
  co_await T();
}

Routine OskavAI4::AvoidSkill() {
  const int b = Roll();
  if (b <= 29) return AwayOrHold(2, Turn::None);
  if (b <= 54) return AwayOrHold(kDash, Turn::Away);
  if (b <= 79) return AwayOrHold(1, Turn::Away);
  return Hold();
}

// --- Level 5 -------------------------------------------------------------------------------------

void OskavAI5::OnSpawn() {
  // Cleared ahead of the base's spawn, so nothing started there sees the last life's script choice
  // or handle.
  isAttack2 = false;
  attackCoroutine2 = {};
  OskavLevel::OnSpawn();
}

void OskavAI5::StartOpener() {
  if (Roll() >= 40) {
    StartRoutine(MoveFirst3());
    return;
  }
  // A fresh roll, independent of the first: 12 and then 80 gives MoveFirst4.
  const int r2 = Roll();
  if (r2 <= 54) {
    StartRoutine(MoveFirst());
  } else if (r2 <= 74) {
    StartRoutine(MoveFirst2());
  } else if (r2 <= 84) {
    StartRoutine(MoveFirst4());
  } else {
    StartRoutine(MoveFirst5());
  }
}

bool OskavAI5::CheckOutOfRange2() const {
  const PlayerAnim* user = UserHero();
  const auto* ranged = engine::KnownCast<const RangePlayer>(user);
  // A user's hero with no shot range (a melee hero took the ranged one's place) is out of range.
  if (ranged == nullptr || enemy == nullptr) return true;
  // Only the horizontal distance counts, and standing exactly at the range is still inside.
  if (std::fabs(user->transform().position().x - transform().position().x) > ranged->range) return true;
  return std::abs(enemy->lane - user->lane) > 1;
}

Routine OskavAI5::MoveFirst3() {
  // One test per frame. The loop ends on its count or on a dodge, and only the first may start an
  // opener below.
  for (int test = 0; test < kWaitingOpenerTests && !movedAvoid; ++test) {
    if (meleePlayer) {
      if (!CheckOutOfRange()) {
        StartAttack();
        co_return;
      }
    } else if (!CheckOutOfRange2()) {
      // Inside the ranged hero's own shot range: the buff, then the charge.
      StartRoutine(MoveFirst5());
      co_return;
    }
    co_await NextFrame{};
  }
  if (!movedAvoid) StartRoutine(meleePlayer ? MoveFirst5() : MoveFirst4());
}

Routine OskavAI5::BuffAndCharge(bool waitAfterBuff) {
  if (Ready(4)) {
    co_await WaitSkillLock();
    Skill4();
  }
  // Without the wait the buff's clip holds his feet: the walk makes no step until it ends.
  if (waitAfterBuff) co_await WaitSkillLock();
  // Aims anew each frame because the target may move. The walk ends in reach or on a dodge, so
  // callers check movedAvoid before attacking.
  while (CheckOutOfRange() && !movedAvoid) {
    AimAtUserHero();
    Move();
    co_await NextFrame{};
  }
}

Routine OskavAI5::MoveFirst4() {
  co_await BuffAndCharge(true);
  if (!movedAvoid) StartAttack();
}

Routine OskavAI5::MoveFirst5() {
  // Set before the first wait, so a hand-over during the buff or the walk already picks the second
  // script.
  isAttack2 = true;
  co_await BuffAndCharge(false);
  if (!movedAvoid) StartAttack2();
}

void OskavAI5::MovePhaseHandOver() {
  if (isAttack2) {
    StartAttack2();
  } else {
    StartAttack();
  }
}

void OskavAI5::StartAttack2() {
  // A script still running is left alone, so repeated calls never run two copies.
  if (!attackCoroutine2.Running()) StartRoutine(AutoAttack2(), attackCoroutine2);
}

void OskavAI5::StopAttack2() {
  if (attackCoroutine2.Empty()) return;
  StopRoutine(attackCoroutine2);
  attackCoroutine2 = {};
}

void OskavAI5::StopForDodge() {
  // Either script may be the one running, so both are stopped along with the walk.
  StopAttack();
  StopAttack2();
  StopMove();
}

void OskavAI5::StopScript(bool second) {
  if (second) {
    StopAttack2();
  } else {
    StopAttack();
  }
}

void OskavAI5::StartScript(bool second) {
  if (second) {
    StartAttack2();
  } else {
    StartAttack();
  }
}

Routine OskavAI5::AutoAttack() {
  co_await H();
  co_await S(1);
  co_await S(3, Turn::Toward);
  co_await T();
}

Routine OskavAI5::AutoAttack2() {
  co_await S(3, Turn::Toward);
  co_await H(true);
  co_await S(1);
  co_await S(4);
  co_await T(true);
}

Routine OskavAI5::AvoidSkill() {
  // The bounds are inclusive: 54 still meditates, 55 dashes without turning, and 70 and up holds.
  const int a = Roll();
  if (a <= 29) return AwayOrHold(1, Turn::Away);
  if (a <= 54) return AwayOrHold(2, Turn::None);
  if (a <= 69) return AwayOrHold(kDash, Turn::None);
  return Hold();
}

}  // namespace game
