/*
 * Runs the steps of the move and attack cycle that the duelist's levels have in common. A move
 * routine walks in bursts until the user's hero is in reach and then starts the attack script;
 * Retreat and Renew pause and start the next routine. KeepDistanceToPlayer starts its script
 * without a handle, while Chase, Retreat and Renew pass control through MoveHandle and
 * AttackHandle. A routine may stop itself here and still runs on to its next wait, so the order of
 * the statements before that wait matters.
 */
#include "game/heroes/selvane/SelvaneLevel.hpp"

#include <algorithm>

#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/heroes/selvane/SelvaneAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::WaitSeconds;

void SelvaneLevel::ReadValues(SelvaneLevel& level, const engine::TemplateValues& values) {
  SkeletonAI::ReadValues(level, values);
  level.reach = values.Float("reach", level.reach);
  level.reachLanes = values.Int("reachLanes", level.reachLanes);
  // Values below 1 are raised to 1, so an asset that says 0 or -5 still allows a walk of one
  // frame.
  level.maxWalkFrames = std::max(1, values.Int("maxWalkFrames", level.maxWalkFrames));
}

bool SelvaneLevel::CheckOutOfRange() const { return OutOfReach(reach, reachLanes); }

bool SelvaneLevel::AttackImprint() const {
  const auto* selvane = dynamic_cast<const SelvaneAnim*>(enemy);
  return selvane != nullptr && selvane->attackImprint;
}

engine::Vector3 SelvaneLevel::PointBy(Side side, float d) const { return PointBehind(d, side == Side::InFront); }

void SelvaneLevel::StartCycleDirectly() { StartRoutine(AutoAttack()); }

Routine SelvaneLevel::Walk(Side side, float d0, float d1, bool untilAvoid) {
  return WalkToPoint(d0, d1, side == Side::InFront, untilAvoid, maxWalkFrames);
}

// The count is tested before each press: with k = 3 and a count already at 3 nothing is pressed,
// and from 1 it presses once a frame until the count reads 3. The hero pointer is tested again
// after every frame.
Routine SelvaneLevel::Press(int k, bool chain, bool inReachOnly) {
  while (enemy != nullptr && enemy->attackCount < k) {
    if (inReachOnly && CheckOutOfRange()) co_return;
    Attack();
    if (chain) enemy->isAttack = true;
    co_await NextFrame{};
  }
}

// --- Levels 1 to 3: the move phase ---------------------------------------------------------------

Routine SelvaneLevel::KeepDistanceToPlayer() {
  isAttack = false;
  const int n = BurstLength();
  AimAtUserHero();
  if (dirMove.x == 0) dirMove.x = kSameXDirection;
  for (int i = 0; i < n && !isOnAvoid; ++i) {
    if (!CheckOutOfRange()) {
      StartCycleDirectly();
      StopMove();
      isMove = false;
      isAttack = true;
      break;
    }
    Move();
    co_await NextFrame{};
  }
  if (isOnAvoid || isAttack) {
    StopMove();
    isMove = false;
    co_return;
  }
  if (CheckOutOfRange()) {
    co_await WaitAttackLock();
    Idle();
    isMove = false;
    co_await WaitSeconds{Pause()};
    moveCoroutine = {};
    StartMove();
    co_return;
  }
  isMove = false;
  StartCycleDirectly();
  StopMove();
}

Routine SelvaneLevel::StepAside() { co_await WalkAway(false, false); }

Routine SelvaneLevel::Evade(int skill) {
  if (!Ready(skill)) co_return;
  co_await Dodge(skill, Turn::None, false, false);
}

// --- Levels 4 and 5 ---------------------------------------------------------------------------------

RoutineHandle& SelvaneLevel::MoveHandle(int /*set*/) { return moveCoroutine; }

RoutineHandle& SelvaneLevel::AttackHandle(int /*set*/) { return attackCoroutine; }

Routine SelvaneLevel::AttackScript(int /*set*/) { return AutoAttack(); }

void SelvaneLevel::StartMoveOf(int set) {
  RoutineHandle& handle = MoveHandle(set);
  if (!handle.Running()) StartRoutine(Chase(set), handle);
}

void SelvaneLevel::Stop(RoutineHandle& handle) {
  if (handle.Empty()) return;
  StopRoutine(handle);
  handle = {};
}

void SelvaneLevel::StopMoveOf(int set) { Stop(MoveHandle(set)); }

void SelvaneLevel::StartAttackOf(int set) {
  RoutineHandle& handle = AttackHandle(set);
  if (!handle.Running()) StartRoutine(AttackScript(set), handle);
}

void SelvaneLevel::StopAttackOf(int set) { Stop(AttackHandle(set)); }

Routine SelvaneLevel::Chase(int set) {
  isAttack = false;
  const int n = BurstLength();
  AimAtUserHero();
  if (dirMove.x == 0) dirMove.x = kSameXDirection;
  for (int i = 0; i < n; ++i) {
    if (!CheckOutOfRange()) {
      StartAttackOf(set);
      StopMoveOf(set);
      isMove = false;
      isAttack = true;
      co_return;
    }
    Move();
    co_await NextFrame{};
  }
  // The loop tests before each step, so the place reached by the last step is tested here: with n
  // = 3 the loop tests before steps 1, 2 and 3, and this line after step 3.
  if (!CheckOutOfRange()) {
    isMove = false;
    StartAttackOf(set);
    StopMoveOf(set);
    co_return;
  }
  co_await WaitAttackLock();
  Idle();
  isMove = false;
  co_await WaitSeconds{Pause()};
  // This run is still the one in the handle, and StartMoveOf starts nothing while the handle is
  // running, so the handle is emptied first.
  StopMoveOf(set);
  StartMoveOf(set);
}

Routine SelvaneLevel::Retreat(int set) {
  co_await WaitAttackLock();
  Idle();
  co_await WaitSeconds{Pause()};
  // The copy keeps a way to stop this run once the handle is cleared. StopAttackOf would not do
  // after StartMoveOf, since the handle may by then hold a new script.
  const RoutineHandle self = AttackHandle(set);
  AttackHandle(set) = {};
  StartMoveOf(set);
  // This run ends at its next wait.
  StopRoutine(self);
  co_await NextFrame{};
}

Routine SelvaneLevel::Rest() {
  co_await WaitAttackLock();
  Idle();
  co_await WaitSeconds{Pause()};
  co_await NextFrame{};
}

Routine SelvaneLevel::Renew(int set) {
  co_await WaitAttackLock();
  Idle();
  co_await WaitSeconds{Pause()};
  const RoutineHandle self = AttackHandle(set);
  AttackHandle(set) = {};
  StartAttackOf(set);
  StopRoutine(self);
  co_await NextFrame{};
}

// The handle getters of this class ignore the set number, so stopping set 1 covers whichever set
// was started. A level that keeps separate handles per set has to stop the others as well.
void SelvaneLevel::StopForDodge() {
  StopAttackOf(1);
  StopMoveOf(1);
}

bool SelvaneLevel::TakeSkillMark() {
  PlayerAnim* user = UserHero();
  if (user == nullptr) return false;
  user->playerUseSkill = false;
  return true;
}

Routine SelvaneLevel::React(int skill, Turn before, bool faceAfter) {
  if (!Ready(skill)) co_return;
  co_await Dodge(skill, before, faceAfter);
}

}  // namespace game
