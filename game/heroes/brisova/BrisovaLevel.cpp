/*
 * Builds the attack scripts of the knife thrower out of small routines that a level awaits one
 * after another. They steer her through the level's dirMove and isMove and read her progress from
 * attackCount, the skill locks and her knife list. A step that cannot apply ends early and lets
 * the script go on, while the closing steps stop the current run and start the move phase or a new
 * script.
 */
#include "game/heroes/brisova/BrisovaLevel.hpp"

#include <algorithm>

#include "engine/core/KnownCast.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/heroes/brisova/BrisovaAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void BrisovaLevel::ReadValues(BrisovaLevel& level, const engine::TemplateValues& values) {
  SkeletonAI::ReadValues(level, values);
  level.reach = values.Float("reach", level.reach);
  level.reachLanes = values.Int("reachLanes", level.reachLanes);
  // At least 1, so a designer value of 0 still gives one pass of the walk loop.
  level.maxWalkFrames = std::max(1, values.Int("maxWalkFrames", level.maxWalkFrames));
  level.maxHoldFrames = std::max(1, values.Int("maxHoldFrames", level.maxHoldFrames));
}

bool BrisovaLevel::CheckOutOfRange() const { return OutOfReach(reach, reachLanes); }

BrisovaAnim* BrisovaLevel::Brisova() const { return engine::KnownCast<BrisovaAnim>(enemy); }

bool BrisovaLevel::HasGroundKnife() const {
  const BrisovaAnim* hero = Brisova();
  return hero != nullptr && !hero->knifes.empty();
}

Routine BrisovaLevel::Skill(int skill, Turn turn, bool onAttackLock) {
  // Asked once, before the wait: a skill that is not ready skips its step without waiting for the
  // lock.
  if (!Ready(skill)) co_return;
  // A named wait: the scheduler asks it every frame while the routine is suspended on it.
  LockWait lockWait = onAttackLock ? WaitAttackLock() : WaitSkillLock();
  co_await lockWait;
  // Turning after the wait makes her face by where the user's hero is at the cast, not when the
  // step began.
  if (turn == Turn::Toward) FixScale();
  if (turn == Turn::Away) FixScale2();
  Cast(skill);
}

Routine BrisovaLevel::OutOfReachExit() {
  co_await WaitSeconds{Pause()};
  StartMove();
  StopAttack();
}

Routine BrisovaLevel::Combo(int k, bool chain) {
  // A count already at k ends the combo without a new attack.
  while (enemy != nullptr && enemy->attackCount < k) {
    if (CheckOutOfRange()) {
      co_await OutOfReachExit();
      co_return;
    }
    Attack();
    // HeroAnim::Attack clears isAttack, so the flag is set after the call; the cut's call event
    // then finds it and starts the next cut.
    if (chain) enemy->isAttack = true;
    co_await NextFrame{};
  }
}

Routine BrisovaLevel::HoldSecondCut() {
  for (int frame = 0; frame < maxHoldFrames && enemy != nullptr && enemy->attackCount == 2; ++frame) {
    co_await NextFrame{};
  }
}

// Without the hold, the second Combo(2) would still find attackCount at 2 and end at once.
Routine BrisovaLevel::DoubleCombo() {
  for (int round = 0; round < 2; ++round) {
    co_await Combo(2);
    co_await HoldSecondCut();
  }
}

Routine BrisovaLevel::WalkToKnife() {
  BrisovaAnim* hero = Brisova();
  if (hero == nullptr || hero->knifes.empty()) co_return;
  // The knife object itself: picked up or gone, it still marks where it lay.
  const engine::Transform* knife = hero->knifes.front();
  // Worked out anew each frame from the object, so the walk follows it if it moves.
  const auto goal = [this, knife] {
    engine::Vector3 p = WithinSideMargins(knife->position());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    if (const ControlGame* cg = ControlGame::ins) p.y = std::clamp(p.y, cg->leftDown.y, std::max(cg->leftDown.y, cg->upRight.y));
    return p;
  };
  for (int frame = 0; frame < maxWalkFrames; ++frame) {
    const engine::Vector3 target = goal();
    if ((target - transform().position()).Magnitude() <= kArrived) break;
    dirMove = target - transform().position();
    Move();
    co_await NextFrame{};
  }
  isMove = false;
}

// With no user's hero the aim leaves dirMove as it was, and the steps follow that older direction.
Routine BrisovaLevel::WalkAwaySteps() {
  const int n = BurstLength();
  AimAwayFromUserHero(false);
  for (int i = 0; i < n; ++i) {
    Move();
    co_await NextFrame{};
  }
  isMove = false;
}

Routine BrisovaLevel::SpinWait() {
  const BrisovaAnim* hero = Brisova();
  co_await WaitSeconds{hero != nullptr ? hero->timeSkill4 : 0.0f};
}

Routine BrisovaLevel::Close(bool idle) {
  if (idle) {
    co_await WaitSkillLock();
    Idle();
  }
  co_await WaitSeconds{Pause()};
  // The stopped run ends only at its next wait, so StartAttack is still reached; a wait between
  // the two would keep the new script from starting.
  StopAttack();
  StartAttack();
}

Routine BrisovaLevel::HandOver() {
  co_await WaitSkillLock();
  Idle();
  co_await WaitSeconds{Pause()};
  StartMove();
  StopAttack();
}

Routine BrisovaLevel::DashAwayIfReady() {
  if (!Ready(kDash)) co_return;
  co_await DashAway();
}

}  // namespace game
