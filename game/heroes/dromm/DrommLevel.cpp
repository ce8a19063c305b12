/*
 * Scripts are coroutines awaited step by step, so each skill, blow or dash finishes its own
 * waiting before the next begins. Blows re-tests the reach before every swing and hands over to
 * Retreat when it fails. The chains are fixed sequences of these steps, while ShadowEscape calls
 * Skill2 directly, with a lock wait around each press.
 */
#include "game/heroes/dromm/DrommLevel.hpp"

#include "engine/core/Template.hpp"
#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void DrommLevel::ReadValues(DrommLevel& level, const engine::TemplateValues& values) {
  SkeletonAI::ReadValues(level, values);
  level.reach = values.Float("reach", level.reach);
  level.reachLanes = values.Int("reachLanes", level.reachLanes);
}

bool DrommLevel::CheckOutOfRange() const { return OutOfReach(reach, reachLanes); }

void DrommLevel::StopMove() {
  // With no move phase running, isMove stays as it is.
  if (moveCoroutine.Empty()) return;
  SkeletonAI::StopMove();
  if (stopEndsWalk) isMove = false;
}

Routine DrommLevel::Retreat(bool idle) {
  co_await WaitSkillLock();
  if (idle) Idle();
  co_await WaitSeconds{Pause()};
  StartMove();
  StopScript();
}

Routine DrommLevel::Blows(int k, bool combo, bool idleOnRetreat) {
  // With k = 2 it goes on at counts 0, 1 and 2 and ends at 3; with k = 0 the first counted blow
  // ends it.
  while (enemy != nullptr && enemy->attackCount <= k) {
    if (CheckOutOfRange()) {
      co_await Retreat(idleOnRetreat);
      co_return;
    }
    Attack();
    if (combo) enemy->isAttack = true;
    co_await NextFrame{};
  }
}

Routine DrommLevel::ChainStrikeFirst() {
  co_await S(4, Turn::None); co_await H(); co_await S(2, Turn::Toward); co_await S(3, Turn::None);
  co_await S(1, Turn::Toward); co_await H();
}

Routine DrommLevel::ChainStrikeBetween() {
  co_await S(2, Turn::Toward); co_await S(4, Turn::None); co_await S(2, Turn::Toward);
  co_await S(3, Turn::Toward); co_await S(1, Turn::Toward); co_await H();
}

Routine DrommLevel::ChainDash() {
  co_await S(2, Turn::Away); co_await S(4, Turn::Away); co_await D(); co_await S(1, Turn::Toward);
  co_await S(3, Turn::Toward); co_await H(); co_await S(2, Turn::Toward);
}

Routine DrommLevel::ShadowEscape() {
  // Tested before any dodge flag is set, so a hold leaves movedAvoid and isOnAvoid untouched.
  if (!Ready(2)) {
    co_await Hold();
    co_return;
  }
  movedAvoid = true;
  StopForDodge();
  co_await WaitSkillLock();
  isOnAvoid = true;
  FixScale2();
  Skill2();
  // The cast holds his skills until it ends; the swap that follows sets no lock.
  co_await WaitSkillLock();
  Skill2();
  co_await WaitSkillLock();
  isOnAvoid = false;
  StartMove();
}

}  // namespace game
