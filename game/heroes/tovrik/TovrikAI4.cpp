#include "game/heroes/tovrik/TovrikAI4.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

Routine TovrikAI4::KeepDistanceToPlayer() {
  const int n = BurstLength();
  AimAtUserHero();
  if (dirMove.x == 0) dirMove.x = kSameXDirection;
  // The burst is walked to its end whatever the reach on the way.
  for (int i = 0; i < n; ++i) {
    Move();
    isMove = true;
    co_await NextFrame{};
  }
  if (CheckOutOfRange()) {
    co_await WaitAttackLock();
    Idle();
    co_await WaitSeconds{Pause()};
    moveCoroutine = {};
    StartMove();
    isMove = false;
    co_return;
  }
  StartRoutine(AutoAttack());
  moveCoroutine = {};
  isMove = false;
}

Routine TovrikAI4::AutoAttack() {
  if (enemy != nullptr && enemy->hasSkill1) {
    co_await WaitSkillLock();
    FixScale();
    Skill1();
  }
  StartRoutine(AutoAttack2());
}

Routine TovrikAI4::AutoAttack2() {
  if (enemy == nullptr) co_return;
  if (!CheckOutOfRange()) {
    // Each press is the combo's first hit, and only one is made.
    enemy->attackCount = 0;
    do {
      Attack();
      co_await NextFrame{};
    } while (enemy->attackCount < 1);
    co_await NextFrame{};
  }
  co_await LockWait(enemy->lockedMove);
  isAttack = false;
  StartMove();
}

}  // namespace game
