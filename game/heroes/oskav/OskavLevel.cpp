#include "game/heroes/oskav/OskavLevel.hpp"

#include "engine/core/KnownCast.hpp"
#include "engine/core/Template.hpp"
#include "game/heroes/oskav/OskavAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

namespace {
// Stands in for the skill-2 flag of a hero that is not the blade master: never set.
const bool kNoMeditation = false;
}  // namespace

void OskavLevel::ReadValues(OskavLevel& level, const engine::TemplateValues& values) {
  SkeletonAI::ReadValues(level, values);
  level.reach = values.Float("reach", level.reach);
  level.reachLanes = values.Int("reachLanes", level.reachLanes);
}

bool OskavLevel::CheckOutOfRange() const { return OutOfReach(reach, reachLanes); }

OskavAnim* OskavLevel::Oskav() const { return engine::KnownCast<OskavAnim>(enemy); }

float OskavLevel::HpRatio() const {
  if (enemy == nullptr || enemy->maxHP <= 0) return 1;
  return static_cast<float>(enemy->hp) / static_cast<float>(enemy->maxHP);
}

HeroAI::LockWait OskavLevel::WaitMeditation() const {
  const OskavAnim* hero = Oskav();
  return LockWait(hero != nullptr ? hero->isUseSkill2 : kNoMeditation);
}

// --- Life ----------------------------------------------------------------------------------------

void OskavLevel::OnSpawn() {
  // The last life's retreat and dodge ended with it; rateHP stays (a full bar starts none).
  isRun = false;
  SkeletonAI::OnSpawn();
}

void OskavLevel::Update() {
  if (!retreats) {
    SkeletonAI::Update();
    return;
  }
  if (!isRun && UserSkillToDodge()) StartAvoid();
  const float ratio = HpRatio();
  if (ratio < kRetreatRatio && !isRun && rateHP > kRetreatRatio && Living() != nullptr) StartRoutine(Run());
  rateHP = HpRatio();
}

void OskavLevel::StopMove() {
  SkeletonAI::StopMove();
  if (retreats) isMove = false;
}

// --- Script steps --------------------------------------------------------------------------------

void OskavLevel::StopScript(bool /*second*/) { StopAttack(); }

void OskavLevel::StartScript(bool /*second*/) { StartAttack(); }

Routine OskavLevel::H(bool second) {
  // The levels never ask for the next swing: one blow, always the combo's first.
  while (enemy != nullptr && enemy->attackCount < 1) {
    if (CheckOutOfRange()) {
      co_await WaitSeconds{Pause()};
      StartMove();
      // The script ends at its next wait; the steps up to it still run.
      StopScript(second);
      co_return;
    }
    Attack();
    co_await NextFrame{};
  }
}

Routine OskavLevel::T(bool second) {
  co_await WaitSkillLock();
  co_await WaitSeconds{Pause()};
  StopScript(second);
  StartScript(second);
}

// --- Dodge and retreat ---------------------------------------------------------------------------

void OskavLevel::StartAvoid() {
  if (avoidCoroutine.Running()) return;
  StartRoutine(Avoid(), avoidCoroutine);
}

void OskavLevel::StopAvoid() {
  if (avoidCoroutine.Empty()) return;
  StopRoutine(avoidCoroutine);
  avoidCoroutine = {};
  isOnAvoid = false;
}

Routine OskavLevel::Avoid() {
  co_await AvoidSkill();
  // Every way out, also a dodge that ends in its first step, leaves the handle empty.
  avoidCoroutine = {};
}

void OskavLevel::BreakOff() {
  movedAvoid = true;
  StopForDodge();
  isOnAvoid = true;
}

void OskavLevel::End() {
  isOnAvoid = false;
  StartMove();
}

Routine OskavLevel::AwayOrHold(int skill, Turn turn) {
  if (!Ready(skill)) {
    co_await Hold();
    co_return;
  }
  BreakOff();
  co_await WaitSkillLock();
  if (turn == Turn::Toward) FixScale();
  if (turn == Turn::Away) FixScale2();
  Cast(skill);
  // The meditation holds him until it has ended, closing clip included.
  if (skill == 2) {
    co_await WaitMeditation();
  } else {
    co_await WaitSkillLock();
  }
  End();
}

Routine OskavLevel::Run() {
  isRun = true;
  // An opener still walking him in would turn the retreat back toward the user's hero every
  // frame and end its meditation at once: the take-over mark stops it. Nothing else reads it.
  movedAvoid = true;
  StopForDodge();
  StopAvoid();
  if (Roll() <= kRetreatDashRoll && Ready(kDash)) {
    co_await WaitSkillLock();
    // Not turned first: the dash goes the way he faces.
    Slip();
  }
  AimAwayFromUserHero(true);
  for (int step = 0; step < kRetreatSteps; ++step) {
    Move();
    co_await NextFrame{};
  }
  isMove = false;
  if (Ready(2)) {
    co_await WaitSkillLock();
    Skill2();
  }
  co_await WaitMeditation();
  isRun = false;
  StartMove();
}

}  // namespace game
