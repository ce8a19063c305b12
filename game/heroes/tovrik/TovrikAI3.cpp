/*
 * Drives one behaviour level from its opener through attack scripts and walking bursts that hand
 * over to one another. Many of these routines are started without a handle, so they coordinate
 * through shared flags: movedAvoid keeps MoveFirst2 and MoveFirst3 from attacking, isOnAvoid ends
 * a burst and keeps AutoAttack from starting, and isAttack tells a burst that a script has taken
 * over. Update watches for a skill of the user's hero and starts AvoidSkill, which leads back to
 * the move phase.
 */
#include "game/heroes/tovrik/TovrikAI3.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void TovrikAI3::OnSpawn() {
  // Every life may react at once: neither the spacing nor a reaction of the last one holds.
  avoided = false;
  avoidCoroutine = {};
  TovrikUpperLevel::OnSpawn();
}

// One roll serves both tests, and the bounds are cumulative: MoveFirst2 gets the rolls from
// kStraightBelow up to just under kWavyBelow, and MoveFirst3 those from kWavyBelow on.
void TovrikAI3::StartOpener() {
  const int r = Roll();
  StartRoutine(r < kStraightBelow ? MoveFirst() : r < kWavyBelow ? MoveFirst2() : MoveFirst3());
}

// --- Openers -----------------------------------------------------------------------------------

Routine TovrikAI3::MoveFirst2() {
  // Reach is measured between bursts only: each burst is walked to its end.
  while (CheckOutOfRange2()) {
    const int a = engine::Random::Range(-4, 5);
    if (!movedAvoid) {
      if (const PlayerAnim* user = UserHero()) {
        dirMove = {user->transform().position().x - transform().position().x, static_cast<float>(a), 0};
      }
    }
    const int n = BurstLength();
    for (int i = 0; i < n; ++i) {
      if (!movedAvoid) Move();
      co_await NextFrame{};
    }
  }
  if (!movedAvoid) StartRoutine(AutoAttack());
}

Routine TovrikAI3::MoveFirst3() {
  bool attacked = false;
  for (int frame = 0; frame < kWaitingFrames && !movedAvoid; ++frame) {
    if (!CheckOutOfRange2()) {
      StartRoutine(AutoAttack());
      attacked = true;
      break;
    }
    co_await NextFrame{};
  }
  if (!attacked && !movedAvoid) StartRoutine(MoveFirst());
}

// --- Move routine ------------------------------------------------------------------------------

Routine TovrikAI3::KeepDistanceToPlayer() {
  const int n = BurstLength();
  AimAtUserHero();
  if (dirMove.x == 0) dirMove.x = kSameXDirection;
  for (int i = 0; i < n && !isOnAvoid; ++i) {
    // Only a step that crosses into reach attacks inside the loop. A burst that began in reach is
    // walked on, and the reach test after the loop starts the attack.
    const bool wasOut = CheckOutOfRange2();
    Move();
    if (wasOut && !CheckOutOfRange2()) {
      StartRoutine(AutoAttack());
      isAttack = true;
      isMove = false;
      break;
    }
    co_await NextFrame{};
  }
  if (isOnAvoid || isAttack) {
    moveCoroutine = {};
    co_return;
  }
  const float pause = Pause();
  if (!CheckOutOfRange()) {
    StartRoutine(AutoAttack());
    moveCoroutine = {};
    co_return;
  }
  isMove = false;
  moveCoroutine = {};
  co_await WaitAttackLock();
  Idle();
  co_await WaitSeconds{pause};
  StartMove();
}

// --- Attack ------------------------------------------------------------------------------------

void TovrikAI3::FaceUnlessAvoiding() {
  if (!isOnAvoid) FixScale();
}

Routine TovrikAI3::AutoAttack() {
  if (isOnAvoid || enemy == nullptr) co_return;
  if (enemy->hasSkill2) {
    co_await WaitSkillLock();
    FaceUnlessAvoiding();
    Skill2();  // the zone
  }
  if (enemy->hasSkill3) {
    co_await WaitSkillLock();
    FaceUnlessAvoiding();
    // The window is read after the lock wait, since it may have opened or closed meanwhile.
    if (!WindowOpen()) Skill3();  // the dash that opens the window
  }
  if (enemy->hasSkill1) {
    co_await WaitSkillLock();
    Skill1();  // the blade
  }
  if (WindowOpen()) {
    co_await WaitSkillLock();
    if (WindowOpen()) Skill3();  // the teleport strike
  }
  StartRoutine(AutoAttack2());
}

Routine TovrikAI3::AutoAttack2() {
  if (enemy == nullptr) co_return;
  for (;;) {
    if (CheckOutOfRange()) {
      bool held = false;
      do {
        held = enemy->lockedMove;
        co_await NextFrame{};
      } while (held);
      // KeepDistanceToPlayer does not reset this flag, and with it still set would return after
      // its burst without a new attack or a new burst.
      isAttack = false;
      StartMove();
      co_return;
    }
    // Each press is the combo's first hit.
    enemy->attackCount = 0;
    do {
      Attack();
      co_await NextFrame{};
    } while (enemy->attackCount < 1);
    co_await NextFrame{};
  }
}

// --- Reaction ----------------------------------------------------------------------------------

void TovrikAI3::Update() {
  // Two locks: avoidCoroutine holds while a reaction runs, and avoided holds for kReactionSpacing
  // seconds from its start, so a reaction that outlasts the spacing still blocks a second one.
  if (!UserSkillToDodge() || !avoidCoroutine.Empty() || avoided) return;
  StartRoutine(AvoidSkill(), avoidCoroutine);
  StartRoutine(Avoided());
}

Routine TovrikAI3::Avoided() {
  avoided = true;
  co_await WaitSeconds{kReactionSpacing};
  avoided = false;
}

Routine TovrikAI3::AvoidSkill() {
  movedAvoid = true;
  StartRoutine(OnAvoid());
  if (enemy != nullptr && enemy->hasSkill3) {
    co_await WaitSkillLock();
    FixScale();
    Skill3();  // the dash, or the teleport strike while the window is open
  }
  // Cleared before StartMove, because a burst takes no step while it is set.
  isOnAvoid = false;
  if (!isAttack) StartMove();
  avoidCoroutine = {};
}

}  // namespace game
