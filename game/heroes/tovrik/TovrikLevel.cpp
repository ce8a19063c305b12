/*
 * Runs the move phase and attack rounds of Tovrik's levels 1 and 2 as a loop of routines: a burst
 * of walking leads to a round, and the round's end starts the next burst. The routines pass
 * control by starting one another and share the flags isAttack, isMove and isOnAvoid. While
 * isOnAvoid is set, the walk and the rounds start nothing further, because AvoidSkill() restarts
 * the move phase itself.
 */
#include "game/heroes/tovrik/TovrikLevel.hpp"

#include "engine/core/KnownCast.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/heroes/tovrik/TovrikAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void TovrikLevel::ReadValues(TovrikLevel& level, const engine::TemplateValues& values) {
  SkeletonAI::ReadValues(level, values);
  ReadSeconds(level.minTimeWaitAttack, level.maxTimeWaitAttack, values, "minTimeWaitAttack", "maxTimeWaitAttack");
}

void TovrikLevel::OnSpawn() {
  // Every life starts ready to act: no dodge window or attack round left from the last.
  isOnAvoid = false;
  avoidCoroutine = {};
  SkeletonAI::OnSpawn();
}

TovrikAnim* TovrikLevel::Tovrik() const { return engine::KnownCast<TovrikAnim>(enemy); }

Routine TovrikLevel::ClosingBlade() {
  co_await WaitSkillLock();
  if (Ready(1)) Skill1();
}

Routine TovrikLevel::KeepDistanceToPlayer() {
  const int n = BurstLength();
  AimAtUserHero();
  for (int i = 0; i < n; ++i) {
    if (isOnAvoid) co_return;
    const bool before = CheckOutOfRange();
    Move();
    const bool after = CheckOutOfRange();
    if (before && !after) {
      StartRoutine(HandOverRound());
      isAttack = true;
      isMove = false;
      co_return;
    }
    co_await NextFrame{};
  }
  if (isAttack || isOnAvoid) co_return;
  const float pause = Pause();
  if (!CheckOutOfRange()) {
    StartRoutine(AutoAttack());
    co_return;
  }
  isMove = false;
  co_await WaitAttackLock();
  Idle();
  co_await WaitSeconds{pause};
  StartRoutine(KeepDistanceToPlayer());
}

// --- Level 1 -----------------------------------------------------------------------------------

Routine TovrikAI1::AutoAttack() {
  if (enemy == nullptr) co_return;
  enemy->attackCount = 0;
  // Pressed once a frame until the hero's own count shows the hit.
  while (enemy->attackCount < 1) {
    Attack();
    co_await NextFrame{};
  }
  co_await WaitSeconds{AttackPause()};
  co_await ClosingBlade();
  StartRoutine(KeepDistanceToPlayer());
  isAttack = false;
}

// --- Level 2 -----------------------------------------------------------------------------------

void TovrikAI2::StartOpener() { StartRoutine(Roll() > kWavyOpenerAbove ? MoveFirst2() : MoveFirst()); }

Routine TovrikAI2::MoveFirst2() {
  for (;;) {
    if (!CheckOutOfRange()) {
      // After a dodge AvoidSkill() carries the chain on, so a round started here would run beside
      // it.
      if (!movedAvoid) StartRoutine(AutoAttack());
      co_return;
    }
    const int a = engine::Random::Range(-4, 5);
    if (const PlayerAnim* user = UserHero()) {
      dirMove = {user->transform().position().x - transform().position().x, static_cast<float>(a), 0};
    }
    const int n = BurstLength();
    for (int i = 0; i < n && !movedAvoid; ++i) {
      Move();
      co_await NextFrame{};
    }
    if (movedAvoid) co_return;
  }
}

Routine TovrikAI2::HandOverRound() { return Roll() < kThreeHitBelow ? AutoAttack3() : AutoAttack(); }

Routine TovrikAI2::SkillOpening() {
  co_await WaitAttackLock();
  if (Ready(3)) Skill3();
  co_await WaitAttackLock();
  if (!isOnAvoid) FixScale();
  Skill1();
  co_await WaitAttackLock();
  // Skill 3 pressed with its window shut would begin a new dash, so the second press is made only
  // if the window outlasted the blade.
  const TovrikAnim* hero = Tovrik();
  if (hero != nullptr && hero->isUseSkill3) Skill3();
}

Routine TovrikAI2::AutoAttack() {
  if (isOnAvoid || enemy == nullptr) co_return;
  enemy->attackCount = 0;
  co_await SkillOpening();
  while (enemy->attackCount < 1) {
    Attack();
    co_await NextFrame{};
  }
  co_await WaitSeconds{AttackPause()};
  co_await ClosingBlade();
  // A dodge during the round does not cut the round short; it only leaves the next move phase to
  // AvoidSkill().
  if (!isOnAvoid) StartRoutine(KeepDistanceToPlayer());
  isAttack = false;
}

Routine TovrikAI2::AutoAttack3() {
  if (isOnAvoid || enemy == nullptr) co_return;
  co_await SkillOpening();
  // Zeroed after the opening, so all three hits are counted from here.
  enemy->attackCount = 0;
  while (enemy->attackCount < 3) {
    Attack();
    enemy->isAttack = true;
    co_await NextFrame{};
  }
  co_await WaitSeconds{AttackPause()};
  co_await ClosingBlade();
  if (!isOnAvoid) StartRoutine(CheckOutOfRange() ? KeepDistanceToPlayer() : AutoAttack3());
  isAttack = false;
}

Routine TovrikAI2::AvoidSkill() {
  if (isOnAvoid) co_return;
  movedAvoid = true;
  const int a = engine::Random::Range(-4, 5);
  if (const PlayerAnim* user = UserHero()) {
    // Points away from the user's hero: at x 3 with the user at 1 it is (3 - 1) * 4 = 8, which
    // outweighs the slant. At the same x only the slant is left.
    dirMove = {(transform().position().x - user->transform().position().x) * 4, static_cast<float>(a), 0};
  }
  StopRoutine(avoidCoroutine);
  avoidCoroutine = StartRoutine(OnAvoid());
  while (isOnAvoid) {
    Move();
    co_await NextFrame{};
  }
  StartRoutine(KeepDistanceToPlayer());
}

}  // namespace game
