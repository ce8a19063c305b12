/*
 * Supplies the steps that the brawler's level scripts await one after another: the dash punch,
 * hits, combos, leaving, closing a round and dodging. They steer her by starting and stopping the
 * shared attack and move routines, and wait on her skill lock where a running skill must finish
 * first.
 */
#include "game/heroes/dunna/DunnaLevel.hpp"

#include <algorithm>

#include "engine/core/Template.hpp"
#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void DunnaLevel::ReadValues(DunnaLevel& level, const engine::TemplateValues& values) {
  SkeletonAI::ReadValues(level, values);
  level.reach = values.Float("reach", level.reach);
  level.reachLanes = values.Int("reachLanes", level.reachLanes);
  // At least 1, so a template value of 0 or -5 becomes 1.
  level.maxWalkFrames = std::max(1, values.Int("maxWalkFrames", level.maxWalkFrames));
}

bool DunnaLevel::CheckOutOfRange() const { return OutOfReach(reach, reachLanes); }

Routine DunnaLevel::DashPunch(bool idleUnlessWalking) {
  if (!Ready(1)) co_return;
  co_await WaitSkillLock();
  if (idleUnlessWalking) {
    if (!isMove) Idle();
    FixScale();
  } else {
    FixScale();
    Idle();
  }
  // Returns right after the cast, without waiting for the punch to end; a script that needs that
  // awaits WaitSkillLock itself.
  Skill1();
}

Routine DunnaLevel::Leave() {
  if (standsBeforeLeaving) {
    co_await WaitSkillLock();
    Idle();
  }
  co_await WaitSeconds{Pause()};
  StartMove();
  StopAttack();
}

Routine DunnaLevel::Hit() {
  // Enemy is read again on each pass because it may change between frames. If attackCount is
  // already above 0, no attack is made.
  while (enemy != nullptr && enemy->attackCount <= 0) {
    if (CheckOutOfRange()) {
      co_await Leave();
      co_return;
    }
    Attack();
    co_await NextFrame{};
  }
}

Routine DunnaLevel::Combo(int k) {
  // With k = 2, a count of 1 keeps her attacking and a count of 2 ends the combo.
  while (enemy != nullptr && enemy->attackCount < k) {
    if (CheckOutOfRange()) {
      co_await Leave();
      co_return;
    }
    Attack();
    enemy->isAttack = true;
    co_await NextFrame{};
  }
}

Routine DunnaLevel::Closing(bool idle) {
  co_await WaitSkillLock();
  if (idle) Idle();
  co_await WaitSeconds{Pause()};
  StopAttack();
  StartAttack();
}

Routine DunnaLevel::AwayOrHold(int skill) {
  if (!Ready(skill)) {
    co_await Hold();
    co_return;
  }
  movedAvoid = true;
  StopAttack();
  StopMove();
  // Taken before the wait on her own skill, so no second reaction starts meanwhile.
  isOnAvoid = true;
  co_await WaitSkillLock();
  FixScale2();
  // The wind-up of skill 1 plays over whatever her body is doing, so she is put in idle first.
  if (skill == 1) Idle();
  Cast(skill);
  // The dash punch's lock covers its whole run: wind-up, charge, punch, dash and finish.
  co_await WaitSkillLock();
  // Cleared only after the second wait, so the flag covers the whole skill.
  isOnAvoid = false;
  StartMove();
}

}  // namespace game
