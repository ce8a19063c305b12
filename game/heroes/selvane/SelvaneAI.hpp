// The duelist's behaviour levels 1 to 3. Their openers and move phase start the attack cycle
// without a handle; a cycle ends by a restart (after a pause), by handing over to the move
// phase, or plainly while a reaction runs, whose end brings the move phase back.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/selvane/SelvaneLevel.hpp"

namespace game {

// Walks up, presses a three-hit combo, then the dash strike. Never dodges.
class SelvaneAI1 final : public SelvaneLevel {
 public:
  engine::Routine AutoAttack() override;

 protected:
  void OpenerHandOver() override { StartCycleDirectly(); }
};

// Adds the wavy opener, the walk behind the user's hero before or after striking, and a guard
// or a walk away from the user's skills.
class SelvaneAI2 final : public SelvaneLevel {
 public:
  SelvaneAI2() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
  void OpenerHandOver() override { StartCycleDirectly(); }
};

// Adds the waiting opener, the slash waves, a longer cycle that strikes twice from behind, and
// the dash among its reactions.
class SelvaneAI3 final : public SelvaneLevel {
 public:
  SelvaneAI3() { dodges = true; }
  engine::Routine AutoAttack() override { return Cycle(nullptr); }
  engine::Routine AvoidSkill() override;
  void OnSpawn() override;

 protected:
  void StartOpener() override;
  void OpenerHandOver() override { StartCycleDirectly(); }
  void StartCycleDirectly() override;

 private:
  // A run of the cycle; `self` is the handle of a run started without StartAttack, so that its
  // hand-over to the move phase ends it at its next wait as it ends a held run.
  engine::Routine Cycle(engine::RoutineHandle* self);
  // The part after the dash strike, in its two forms (A leaves the burst when a reaction starts).
  engine::Routine AfterDash(bool formA, engine::RoutineHandle* self);
  // Two hits (or the hand-over when out of reach), the walk behind, and the close.
  engine::Routine StrikeFromBehind(engine::RoutineHandle* self);
  // Out of reach: the move phase takes over and this run ends at its next wait.
  void HandOff(engine::RoutineHandle* self);
  // The closing slash waves or a restart.
  engine::Routine Close();

  // Handles of the runs started without StartAttack, reused in turn.
  static constexpr int kDirectRuns = 8;
  engine::RoutineHandle directRuns_[kDirectRuns];
  int nextDirectRun_ = 0;
};

}  // namespace game
