/*
 * Scripts three behaviour levels as coroutines that await their skills, cuts and walks one after
 * another, using steps inherited from BrisovaLevel. Levels 2 and 3 pick their openers and
 * reactions by comparing a roll with fixed bounds. With an enemy present, a script that runs
 * through ends in Close, except for level 1's exit when the enemy is out of range.
 */
#include "game/heroes/brisova/BrisovaAI.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

// --- Level 1 -----------------------------------------------------------------------------------

Routine BrisovaAI::AutoAttack() {
  if (enemy == nullptr) co_return;
  // She turns only after the throw: the knife leaves the way she faced.
  if (Ready(1)) {
    co_await WaitSkillLock();
    Skill1();
    FixScale();
  }
  // The range is checked after the throw, so a ready throw is still made at a distant enemy; only
  // the cut and the walk are left out.
  if (CheckOutOfRange()) {
    co_await OutOfReachExit();
    co_return;
  }
  co_await SingleHit();
  co_await WalkToKnife();
  co_await Close(true);
}

// --- Level 2 -----------------------------------------------------------------------------------

void BrisovaAI2::StartOpener() { StartRoutine(Roll() > 54 ? MoveFirst2() : MoveFirst()); }

Routine BrisovaAI2::AutoAttack() {
  if (enemy == nullptr) co_return;
  co_await Skill(1, Turn::Toward);
  co_await Combo(2);
  co_await Combo(2);
  if (HasGroundKnife()) co_await Skill(3);
  co_await SingleHit();
  co_await Close(true);
}

Routine BrisovaAI2::AvoidSkill() { return Roll() < 59 ? WalkAway(false) : Hold(); }

// --- Level 3 -----------------------------------------------------------------------------------

void BrisovaAI3::StartOpener() {
  const int r = Roll();
  StartRoutine(r < 30 ? MoveFirst() : r < 70 ? MoveFirst2() : MoveFirst3());
}

Routine BrisovaAI3::AutoAttack() {
  if (enemy == nullptr) co_return;
  if (!Ready(1)) {
    co_await Tail(true);
    co_return;
  }
  co_await Skill(1, Turn::Toward);
  co_await DoubleCombo();
  if (!HasGroundKnife()) {
    co_await Tail(false);
    co_return;
  }
  co_await Skill(2);
  co_await Skill(3);
  co_await Combo(3);
  // The knife is looked for again because the skills and the combo since the last check may have
  // changed the answer.
  if (HasGroundKnife()) co_await Skill(3);
  co_await SingleHit();
  co_await Close(true);
}

Routine BrisovaAI3::Tail(bool idleAtEnd) {
  co_await Skill(3);
  co_await SingleHit();
  co_await Skill(2);
  co_await SingleHit();
  co_await Skill(1, Turn::Toward);
  co_await DoubleCombo();
  // With a knife on the ground the script closes with false whatever idleAtEnd says; the flag
  // counts only on the path below.
  if (HasGroundKnife()) {
    co_await Skill(3);
    co_await Close(false);
    co_return;
  }
  co_await Skill(3);
  co_await SingleHit();
  co_await Close(idleAtEnd);
}

Routine BrisovaAI3::AvoidSkill() { return Roll() < 40 ? WalkAway(false) : DashAwayIfReady(); }

}  // namespace game
