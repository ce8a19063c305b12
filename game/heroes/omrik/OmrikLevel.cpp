/*
 * Supplies the script steps the gunner's levels share: coroutines that attack, walk, use a skill
 * or dash, tied together by atkCount. Burst raises the count and can leave through OutOfRangeExit;
 * Restart and OnSpawn set it back to 0, so that the next burst has its full length.
 */
#include "game/heroes/omrik/OmrikLevel.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void OmrikLevel::OnSpawn() {
  // A life cut short in the middle of a burst must not shorten the next life's first one.
  atkCount = 0;
  SkeletonAI::OnSpawn();
}

void OmrikLevel::StopMove() {
  if (moveCoroutine.Empty()) return;
  SkeletonAI::StopMove();
  if (stopMoveClearsWalk) isMove = false;
}

Routine OmrikLevel::MovePhaseLockWait() {
  while (enemy != nullptr && (enemy->lockedSkill || enemy->lockedAttack)) co_await NextFrame{};
}

Routine OmrikLevel::Burst(int k, bool combo) {
  // From a count of 0, a k of 3 gives four presses on four frames; a count already past k gives
  // none.
  while (atkCount <= k) {
    if (CheckOutOfRange()) {
      co_await OutOfRangeExit();
      co_return;
    }
    atkCount += 1;
    Attack();
    if (combo && enemy != nullptr) enemy->isAttack = true;
    co_await NextFrame{};
  }
}

Routine OmrikLevel::OutOfRangeExit() {
  co_await WaitSeconds{Pause()};
  StartMove();
  StopAttack();
}

Routine OmrikLevel::Return(int steps) {
  co_await WaitSkillLock();
  if (const PlayerAnim* user = UserHero()) {
    // Aimed once before the walk, so the steps do not follow a hero who moves meanwhile.
    dirMove = {user->transform().position().x - transform().position().x, 0, 0};
  }
  for (int i = 0; i < steps; ++i) {
    Move();
    co_await NextFrame{};
  }
}

Routine OmrikLevel::FirstReady(int a, int b, int c, int d) {
  for (const int skill : {a, b, c, d}) {
    if (skill == kNoSkill || !Ready(skill)) continue;
    co_await SkillStep(skill, kToward);
    co_return;
  }
}

Routine OmrikLevel::Restart(bool idle, bool pause) {
  co_await WaitSkillLock();
  if (idle) Idle();
  if (pause) co_await WaitSeconds{Pause()};
  atkCount = 0;
  StopAttack();
  StartAttack();
}

Routine OmrikLevel::DashAwayEndingWalk() {
  if (!Ready(kDash)) {
    co_await Hold();
    co_return;
  }
  co_await DashAway();
  isMove = false;
}

}  // namespace game
