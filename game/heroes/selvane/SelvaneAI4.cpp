/*
 * Plays one long attack script whose skills, walks and presses are awaited in turn. A skill that
 * is not ready drops out without holding up the rest. Reach is tested between the stages because
 * the user's hero can move during them; once the first approach is over, a failed test ends the
 * run in Retreat, and the other routes end through Finish.
 */
#include "game/heroes/selvane/SelvaneAI4.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::Routine;

void SelvaneAI4::StartOpener() {
  const int r = Roll();
  StartRoutine(r < 30 ? MoveFirst() : r < 70 ? MoveFirst2() : MoveFirst3());
}

Routine SelvaneAI4::SkillStep(int skill) {
  if (!Ready(skill)) co_return;
  co_await WaitSkillLock();
  // The turn follows the wait because the user's hero may have changed sides meanwhile.
  FixScale();
  Cast(skill);
}

Routine SelvaneAI4::Finish() {
  co_await SkillStep(3);
  co_await Walk(Side::Behind, kFar, kNear, false);
  co_await Renew(1);
}

Routine SelvaneAI4::AutoAttack() {
  if (enemy == nullptr) co_return;
  co_await SkillStep(3);
  // She closes in from inside the script, aiming anew each frame so that she follows a moving
  // target.
  while (CheckOutOfRange()) {
    AimAtUserHero();
    Move();
    co_await engine::NextFrame{};
  }
  co_await SkillStep(1);
  co_await SkillStep(4);
  if (CheckOutOfRange()) {
    co_await Retreat(1);
    co_return;
  }
  co_await Press(1, false, false);
  if (AttackImprint()) {
    if (CheckOutOfRange()) {
      co_await Retreat(1);
      co_return;
    }
    co_await Press(1, false, false);
    co_await Walk(Side::Behind, kFar, kNear, false);
    co_await Finish();
    co_return;
  }
  co_await Walk(Side::Behind, kFar, kFar, false);
  if (CheckOutOfRange()) {
    co_await Retreat(1);
    co_return;
  }
  co_await Press(3, true, false);
  if (Roll() < 50) {
    co_await Rest();
    co_await Walk(Side::Behind, kFar, kFar, false);
    co_await Finish();
    co_return;
  }
  co_await SkillStep(3);
  // With the dash strike ready she strikes and follows with a whole combo, else she walks
  // behind and follows with a single hit.
  const bool strike = Ready(1);
  if (strike) {
    co_await WaitSkillLock();
    FixScale();
    Skill1();
  } else {
    co_await Walk(Side::Behind, kFar, kNear, false);
  }
  if (CheckOutOfRange()) {
    co_await Retreat(1);
    co_return;
  }
  // The stored strike keeps the answer from before the cast: true gives Press(3, true, false),
  // false gives Press(1, false, false).
  co_await Press(strike ? 3 : 1, strike, false);
  co_await Rest();
  co_await Walk(Side::Behind, kFar, kNear, false);
  co_await Finish();
}

Routine SelvaneAI4::AvoidSkill() {
  if (!TakeSkillMark()) co_return;
  const int r = Roll();
  // A roll of 39 guards, 40 to 64 walks away, and 65 dashes away.
  if (r < 40) {
    co_await React(2, Turn::None, true);
  } else if (r < 65) {
    co_await WalkAway(false);
  } else {
    co_await React(kDash, Turn::Away, false);
  }
}

}  // namespace game
