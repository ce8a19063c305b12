#include "game/heroes/selvane/SelvaneAI5.hpp"

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;

void SelvaneAI5::OnSpawn() {
  moveCoroutine2 = {};
  attackCoroutine2 = {};
  SelvaneLevel::OnSpawn();
}

void SelvaneAI5::StartOpener() {
  // The user's hero's kind at this spawn picks the set for the whole life.
  const int r = Roll();
  if (meleePlayer) {
    set_ = 1;
    StartRoutine(r < 65 ? MoveFirst() : r < 80 ? MoveFirst2() : MoveFirst3());
  } else {
    set_ = 2;
    StartRoutine(r < 55 ? MoveFirst() : r < 70 ? MoveFirst2() : MoveFirst3());
  }
}

RoutineHandle& SelvaneAI5::MoveHandle(int set) { return set == 2 ? moveCoroutine2 : moveCoroutine; }

RoutineHandle& SelvaneAI5::AttackHandle(int set) { return set == 2 ? attackCoroutine2 : attackCoroutine; }

void SelvaneAI5::StopForDodge() {
  // Set 2 first: the reaction brings set 1 back, and the two must never drive her at once.
  StopAttackOf(2);
  StopMoveOf(2);
  StopAttackOf(1);
  StopMoveOf(1);
}

// --- The attack tree ---------------------------------------------------------------------------

Routine SelvaneAI5::Hit() {
  while (enemy != nullptr && enemy->attackCount < 1 && !CheckOutOfRange()) {
    Attack();
    co_await NextFrame{};
  }
}

Routine SelvaneAI5::Pressing(int set) {
  while (enemy != nullptr && !CheckOutOfRange()) {
    if (enemy->attackCount < 3) {
      Attack();
      enemy->isAttack = true;
    }
    co_await NextFrame{};
  }
  co_await Retreat(set);
}

Routine SelvaneAI5::SideStrikes() {
  co_await Walk(Side::Behind, kFar, kNear, false);
  co_await Hit();
  co_await Walk(Side::Behind, kNear, kNear, false);
  co_await Hit();
  co_await Walk(Side::InFront, kNear, kNear, false);
  co_await Hit();
  co_await Walk(Side::InFront, kNear, kNear, false);
  co_await Hit();
}

Routine SelvaneAI5::RouteA() {
  co_await WaitAttackLock();
  Skill3();
  co_await WaitAttackLock();
  Skill4();
  co_await WaitAttackLock();
  Skill1();
  co_await SideStrikes();
}

Routine SelvaneAI5::RouteB() {
  co_await WaitSkillLock();
  Skill4();
  co_await WaitSkillLock();
  Skill3();
  co_await Hit();
  co_await WaitSkillLock();
  Skill1();
  co_await SideStrikes();
}

Routine SelvaneAI5::RouteC() {
  co_await WaitAttackLock();
  Skill1();
  co_await WaitAttackLock();
  Skill3();
  co_await WaitAttackLock();
  Skill2();
}

Routine SelvaneAI5::AttackTree(int set) {
  if (enemy == nullptr) co_return;
  const Thresholds& t = set == 2 ? kSet2 : kSet1;
  const int a = Roll();
  const int b = Roll();
  int route = 0;  // 1 A, 2 B, 3 C
  if (a > t.skillRoutesAbove) {
    route = b < 30 ? 1 : b < 70 ? 2 : 3;
  } else if (b < t.pressingBelow) {
    co_await Pressing(set);
    co_return;
  } else {
    const int c = Roll();
    route = c < t.routeABelow ? 1 : c < t.routeBBelow ? 2 : 3;
  }
  // What a route needs is tested as it is chosen; without it, the fallback combo.
  const bool ready = Ready(3) && Ready(1) && (route == 3 ? Ready(2) : Ready(4));
  if (!ready) {
    co_await Press(3, true, true);
  } else if (route == 1) {
    co_await RouteA();
  } else if (route == 2) {
    co_await RouteB();
  } else {
    co_await RouteC();
  }
  // Every branch ends by handing over to the move routine, so the set attacks again.
  co_await Retreat(set);
}

// --- Reactions ---------------------------------------------------------------------------------

Routine SelvaneAI5::AvoidSkill() {
  if (!TakeSkillMark()) co_return;
  const int r = Roll();
  if (r < 30) {
    co_await React(2, Turn::None, true);
  } else if (r < 50) {
    co_await WalkAway(false);
  } else if (r < 70) {
    co_await React(kDash, Turn::Away, false);
  } else {
    co_await React(1, Turn::Away, false);
  }
}

}  // namespace game
