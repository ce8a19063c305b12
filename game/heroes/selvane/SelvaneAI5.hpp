// The duelist's behaviour level 5: two behaviour sets, picked by the opener at each spawn from
// the user's hero's kind (set 1 against a close-combat hero, set 2 against a ranged one), each
// with its openers, move routine and attack tree; the trees differ only in their thresholds.
// It answers the user's skills with the guard, a walk away, a dash away or a dash strike away,
// each of which stops both sets and brings back set 1's move routine.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/selvane/SelvaneLevel.hpp"

namespace game {

class SelvaneAI5 final : public SelvaneLevel {
 public:
  // The rolls of one attack tree.
  struct Thresholds {
    int skillRoutesAbove;  // first roll: the skill routes when above
    int pressingBelow;     // second roll, otherwise: pressing when below
    int routeABelow;       // third roll: route A when below
    int routeBBelow;       // third roll, not route A: route B when below
  };
  static constexpr Thresholds kSet1{39, 45, 30, 70};
  static constexpr Thresholds kSet2{29, 40, 40, 75};

  engine::RoutineHandle moveCoroutine2;
  engine::RoutineHandle attackCoroutine2;

  SelvaneAI5() { dodges = true; }
  void OnSpawn() override;
  engine::Routine AutoAttack() override { return AttackTree(1); }
  engine::Routine AutoAttack2() { return AttackTree(2); }
  engine::Routine AvoidSkill() override;
  engine::Routine KeepDistanceToPlayer() override { return Chase(1); }
  engine::Routine KeepDistanceToPlayer2() { return Chase(2); }
  void StartMove2() { StartMoveOf(2); }
  void StopMove2() override { StopMoveOf(2); }
  void StartAttack2() { StartAttackOf(2); }
  void StopAttack2() override { StopAttackOf(2); }
  // The set the openers of this life bound: 2 against a ranged user's hero.
  [[nodiscard]] int set() const { return set_; }

 protected:
  void StartOpener() override;
  void OpenerHandOver() override { StartAttackOf(set_); }
  void WaitingOpenerHandOver() override { StartAttackOf(set_); }
  [[nodiscard]] engine::RoutineHandle& MoveHandle(int set) override;
  [[nodiscard]] engine::RoutineHandle& AttackHandle(int set) override;
  [[nodiscard]] engine::Routine AttackScript(int set) override { return AttackTree(set); }
  void StopForDodge() override;

 private:
  engine::Routine AttackTree(int set);
  // One attack while the hero's attack count is below 1 and the user's hero is in reach.
  engine::Routine Hit();
  // Three-hit combos while the user's hero stays in reach, then the retreat.
  engine::Routine Pressing(int set);
  // Behind twice and in front twice, a hit after each walk.
  engine::Routine SideStrikes();
  engine::Routine RouteA();
  engine::Routine RouteB();
  engine::Routine RouteC();

  int set_ = 1;
};

}  // namespace game
