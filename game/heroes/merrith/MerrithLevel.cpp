/*
 * Adds the crossbow hero's own steps to the skeleton script: leaving, stopping, turning and
 * walking. Scripts await these routines one after another, and the steps that turn or walk her
 * wait for the skill lock first, so they do not cut into a running skill.
 */
#include "game/heroes/merrith/MerrithLevel.hpp"

#include "engine/core/KnownCast.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/heroes/merrith/MerrithAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;

void MerrithLevel::StopMove() {
  if (moveCoroutine.Empty()) return;
  SkeletonAI::StopMove();
  isMove = false;
}

MerrithAnim* MerrithLevel::Merrith() const { return engine::KnownCast<MerrithAnim>(enemy); }

Routine MerrithLevel::ScriptExit() {
  if (!standsBeforeLeaving) {
    co_await OutOfRangeExit();
    co_return;
  }
  co_await WaitSkillLock();
  co_await WaitAttackLock();
  Idle();
  co_await OutOfRangeExit();
}

Routine MerrithLevel::ShotAfterEachSkill() {
  co_await SkillStepTowardBelow(1, 35);
  co_await WaitSkillLock();
  co_await Burst(0, false);
  co_await SkillStepTowardBelow(2, 60);
  co_await WaitSkillLock();
  co_await Burst(0, false);
  co_await SkillStepIfReady(3, Turn::Toward);
  co_await WaitSkillLock();
  co_await Burst(0, false);
}

Routine MerrithLevel::SkillStepTowardBelow(int skill, int p) {
  if (!Ready(skill)) co_return;
  co_await WaitSkillLock();
  // Readiness was asked before the lock wait and is not asked again. With p at 35, a roll of 34
  // turns her by FixScale and a roll of 35 by FixScale2.
  if (Roll() < p) {
    FixScale();
  } else {
    FixScale2();
  }
  Cast(skill);
}

Routine MerrithLevel::Advance(int frames) {
  co_await WaitSkillLock();
  const PlayerAnim* user = UserHero();
  // Taken once: a hero at x 3 seen from x 5 gives -2 for all the frames, even if he passes her
  // meanwhile.
  dirMove = {user != nullptr ? user->transform().position().x - transform().position().x : 0, 0, 0};
  for (int i = 0; i < frames; ++i) {
    Move();
    co_await NextFrame{};
  }
}

Routine MerrithLevel::WaitInvisibility() {
  const MerrithAnim* hero = Merrith();
  co_await engine::WaitSeconds{hero != nullptr ? hero->timeSkill2 : 0};
}

}  // namespace game
