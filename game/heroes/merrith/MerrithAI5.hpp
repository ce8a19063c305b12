// The crossbow hero's behaviour level 5: four attack scripts, chosen once a life by the kind of
// hero the user plays. Against a close-combat hero she opens toward script 1 (a shot, a skill, a
// walk back) or script 2 (invisibility, advances and shots, then the ultimate); against a ranged
// one toward script 3 (the ultimate, skills 3 and 1, a shot) or script 4 (invisibility turned
// away, an advance, skills 3 and 1, a shot). The move phase hands back to the script of the
// current kind, so the kind the opener chose holds for the life.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/merrith/MerrithLevel.hpp"

namespace game {

class MerrithAI5 final : public MerrithLevel {
 public:
  static constexpr int kRetreatSteps = 28;
  static constexpr int kAdvanceFrames = 110;
  static constexpr int kScriptCycles = 2;

  engine::RoutineHandle attackCoroutine2;
  engine::RoutineHandle attackCoroutine3;
  engine::RoutineHandle attackCoroutine4;
  // The kind (1 to 4) of the script that started last, set at each spawn to the kind the
  // opener feeds.
  int attackType = 0;

  MerrithAI5() {
    dodges = true;
    standsBeforeLeaving = false;
  }

  void OnSpawn() override;
  engine::Routine AutoAttack() override;
  engine::Routine AutoAttack2();
  engine::Routine AutoAttack3();
  engine::Routine AutoAttack4();
  void StartAttack2();
  void StartAttack3();
  void StartAttack4();
  void StopAttack2() override;
  void StopAttack3() override;
  void StopAttack4();
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
  void OpenerHandOver() override { StartScript(); }
  void WaitingOpenerHandOver() override { StartScript(); }
  void StopScript() override;
  void StartScript() override;
  void StopForDodge() override;

 private:
  void StartScriptOf(engine::RoutineHandle& handle, engine::Routine (MerrithAI5::*script)());
  void StopScriptOf(engine::RoutineHandle& handle);
};

}  // namespace game
