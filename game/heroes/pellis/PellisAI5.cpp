/*
 * Runs the archer's hit and run as a chain of coroutines, each of which starts its successor and
 * then ends. OnSpawn picks an opener, the opener leads to Attack1, and from there Attack1 and
 * KeepDistanceToPlayer start each other. A path that starts two successors would leave two chains
 * running, hence the co_return after most handovers. Update works beside the chain, which checks
 * isOnAvoid before it faces her for a shot or idles her.
 */
#include "game/heroes/pellis/PellisAI5.hpp"

#include "engine/core/KnownCast.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Template.hpp"
#include "game/combat/MeleePlayer.hpp"
#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void PellisAI5::ReadValues(PellisAI5& level, const engine::TemplateValues& v) {
  ReadWalkBounds(level, v);
  ReadSeconds(level.minTimeWaitAttack, level.maxTimeWaitAttack, v, "minTimeWaitAttack", "maxTimeWaitAttack");
  ReadSeconds(level.minTimeWaitMove, level.maxTimeWaitMove, v, "minTimeWaitMove", "maxTimeWaitMove");
  ReadFrames(level.minRangeHitAndRun, level.maxRangeHitAndRun, v, "minRangeHitAndRun", "maxRangeHitAndRun");
  level.rateAttackEndOfMove = v.Float("rateAttackEndOfMove", level.rateAttackEndOfMove);
  level.rateAttackInRange = v.Float("rateAttackInRange", level.rateAttackInRange);
}

bool PellisAI5::CheckOutOfRange() const { return OutOfReach(ShotRange(), 1); }

// --- Dodge -------------------------------------------------------------------------------------

void PellisAI5::Update() {
  if (UserSkillToDodge()) AvoidSkill();
}

// The dash takes precedence: a hero with hasSlip does not fall back to skill 1, even when
// CallSlipAvoid returns without dashing.
void PellisAI5::AvoidSkill() {
  if (enemy == nullptr) return;
  if (enemy->hasSlip) {
    CallSlipAvoid();
  } else if (enemy->hasSkill1) {
    CallSkill1Avoid();
  }
}

void PellisAI5::CallSlipAvoid() {
  if (enemy == nullptr || enemy->lockedSkill || !enemy->hasSlip || !avoidCoroutine.Empty()) return;
  // Turned before the dash, which goes the way she faces.
  FixScale2();
  avoidCoroutine = StartRoutine(OnAvoid());
  Slip();
}

void PellisAI5::CallSkill1Avoid() {
  if (enemy == nullptr || enemy->lockedSkill) return;
  Skill1();
}

void PellisAI5::Use123() { Skill3(); }

// --- Openers -----------------------------------------------------------------------------------

void PellisAI5::OnSpawn() {
  EnemyAI::OnSpawn();
  // A life that ended between a move's handover and the end of its shot leaves this raised, and
  // the first full move would then stop the chain.
  isAttack = false;
  const bool melee = engine::KnownCast<const MeleePlayer>(UserHero()) != nullptr;
  const int r = Roll();
  if (!melee) {
    StartRoutine(r <= 54 ? MoveFirst() : MoveFirst2());
  } else {
    // Against a melee hero, a roll of 30 walks straight in, 50 weaves in and opens with skills 3
    // and 2, and 80 waits for the user's hero to come.
    StartRoutine(r <= 39 ? MoveFirst() : r <= 69 ? MoveFirst3() : MoveFirst4());
  }
}

Routine PellisAI5::MoveFirst() {
  while (CheckOutOfRange()) {
    AimAtUserHero();
    Move();
    co_await NextFrame{};
  }
  StartRoutine(Attack1());
}

Routine PellisAI5::Approach() {
  while (CheckOutOfRange()) {
    const int a = engine::Random::Range(-4, 5);
    if (const PlayerAnim* user = UserHero()) {
      // The whole horizontal gap is paired with a random vertical part: with the user's hero 6 to
      // the right and a drawn as 3, the direction is {6, 3, 0}. Without a user's hero the last
      // direction stays.
      dirMove = {user->transform().position().x - transform().position().x, static_cast<float>(a), 0};
    }
    const int n = DrawFrames(minRangeMove, maxRangeMove);
    // Reach is tested only between bursts, so a burst runs its full n frames even if she comes
    // into reach on the way.
    for (int i = 0; i < n; ++i) {
      Move();
      co_await NextFrame{};
    }
  }
}

Routine PellisAI5::MoveFirst2() {
  co_await Approach();
  StartRoutine(Attack1());
}

Routine PellisAI5::MoveFirst3() {
  co_await Approach();
  co_await WaitSkillLock();
  Skill3();
  co_await WaitSkillLock();
  Skill2();
  StartRoutine(Attack1());
}

Routine PellisAI5::MoveFirst4() {
  for (int test = 0; test < kWaitingOpenerTests; ++test) {
    if (!CheckOutOfRange()) {
      StartRoutine(Attack1());
      co_return;
    }
    co_await NextFrame{};
  }
  StartRoutine(MoveFirst());
}

// --- Hit and run -------------------------------------------------------------------------------

Routine PellisAI5::Attack1() {
  if (enemy == nullptr) co_return;
  // Cleared so that the loop below waits for this shot and is not satisfied by an earlier one.
  enemy->attackCount = 0;
  const PlayerAnim* user = UserHero();
  if (!isOnAvoid && user != nullptr && Living() != nullptr) {
    Face(*enemy, user->transform().position().x < transform().position().x);
  }
  while (enemy->attackCount <= 0) {
    Attack();
    co_await NextFrame{};
  }
  if (DistanceToPlayer() < kCloseDistance) {
    const int r = Roll();
    co_await WaitSkillLock();
    if (r < 35) {
      Skill1();
    } else if (r < 60) {
      Skill3();
    } else if (r < 80) {
      Skill4();
    } else {
      // Fetched again, because the user's hero may have changed while the lock wait was suspended.
      user = UserHero();
      if (user != nullptr && Living() != nullptr) {
        Face(*enemy, !(user->transform().position().x < transform().position().x));
      }
      Slip();
    }
  }
  co_await WaitSeconds{Draw(minTimeWaitAttack, maxTimeWaitAttack)};
  StartRoutine(KeepDistanceToPlayer());
  isAttack = false;
}

Routine PellisAI5::KeepDistanceToPlayer() {
  if (CheckOutOfRange()) {
    StartRoutine(MoveFirst());
    co_return;
  }
  AimAwayFromUserHero(true);
  const int n = DrawFrames(minRangeHitAndRun, maxRangeHitAndRun);
  for (int i = 0; i < n; ++i) {
    const bool before = CheckOutOfRange();
    Move();
    const bool after = CheckOutOfRange();
    // The two tests enclose a single step. Stepping out of reach fires without a roll; stepping
    // into reach fires only if the roll is below rateAttackInRange, so at 40 a roll of 39 shoots
    // and 40 walks on.
    if ((before && !after && static_cast<float>(Roll()) < rateAttackInRange) || (!before && after)) {
      StartRoutine(Attack1());
      isAttack = true;
      isMove = false;
      co_return;
    }
    co_await NextFrame{};
  }
  // Raised here, the flag means that a shot already carries the chain on, so this move ends
  // without a successor.
  if (isAttack) co_return;
  const float t = Draw(minTimeWaitMove, maxTimeWaitMove);
  if (!CheckOutOfRange() && static_cast<float>(Roll()) < rateAttackEndOfMove) {
    StartRoutine(Attack1());
    co_return;
  }
  isMove = false;
  co_await WaitAttackLock();
  if (!isOnAvoid) Idle();
  co_await WaitSeconds{t};
  StartRoutine(KeepDistanceToPlayer());
}

}  // namespace game
