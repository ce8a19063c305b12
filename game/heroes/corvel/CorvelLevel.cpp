#include "game/heroes/corvel/CorvelLevel.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

Routine CorvelLevel::KeepDistanceToPlayer() {
  co_await NextFrame{};
  isAttack = false;
  const int n = BurstLength();
  AimAtUserHero();
  if (dirMove.x == 0) dirMove.x = kSameXDirection;
  if (CheckOutOfRange()) {
    // Walk in, handing over as soon as the user's hero is in reach.
    for (int i = 0; i < n; ++i) {
      if (!CheckOutOfRange()) {
        HandOverToAttack();
        co_return;
      }
      Move();
      co_await NextFrame{};
    }
  } else {
    // Already in reach: back off first, whatever reach says meanwhile.
    dirMove = backOffFlat ? engine::Vector3{-dirMove.x, 0, 0} : engine::Vector3{-dirMove.x, -dirMove.y, -dirMove.z};
    for (int i = 0; i < n; ++i) {
      Move();
      co_await NextFrame{};
    }
  }
  if (!CheckOutOfRange()) {
    HandOverToAttack();
    co_return;
  }
  co_await WaitAttackLock();
  Idle();
  isMove = false;
  co_await WaitSeconds{Pause()};
  StopMove();
  StartMove();
}

Routine CorvelLevel::Shot() {
  while (enemy != nullptr && enemy->attackCount <= 0) {
    if (CheckOutOfRange()) {
      co_await HandOverToMove();
      co_return;
    }
    // A call the gate refuses leaves the count at 0, so the next frame calls again.
    Attack();
    co_await NextFrame{};
  }
}

Routine CorvelLevel::Skill(int skill) { co_await SkillStepIfReady(skill, kToward); }

Routine CorvelLevel::Settle() {
  co_await NextFrame{};
  co_await WaitSkillLock();
  while (enemy != nullptr && enemy->attackCount != 0) co_await NextFrame{};
}

Routine CorvelLevel::HandOverToMove() {
  co_await WaitAttackLock();
  Idle();
  co_await WaitSeconds{Pause()};
  StartMove();
  StopAttack();
}

}  // namespace game
