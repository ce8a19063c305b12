// What the blade master's five behaviour levels share: his reach test and the step kinds his
// scripts are written in. H is one unchained blow (it leaves through the pause and the move phase
// when the user's hero gets away); S(n) presses skill n when it is ready, with the turn its table
// names; T closes the script (lock wait, pause) and starts it again, without standing him idle.
//
// Levels 3 to 5 also keep their dodge in a handle, so that only one runs at a time, and retreat
// when his health falls below 30 %: they break everything off, walk away and meditate (skill 2)
// before the move phase takes over again. A dodge's branches are told with BreakOff (the routines
// stop, the dodge takes over) and End (the move phase again).
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/common/SkeletonAI.hpp"

namespace engine {
class TemplateValues;
}

namespace game {

class OskavAnim;

class OskavLevel : public SkeletonAI {
 public:
  // The retreat starts on the frame his health ratio falls from above this to below it.
  static constexpr float kRetreatRatio = 0.3f;
  // The retreat's walk, in frames.
  static constexpr int kRetreatSteps = 110;
  // The retreat dashes first on a roll up to this (when the dash is ready).
  static constexpr int kRetreatDashRoll = 54;

  float reach = 1.1f;  // designer: across
  int reachLanes = 1;  // designer: lanes

  // Levels 3 to 5.
  bool isRun = false;  // the retreat runs: no dodge and no second retreat meanwhile
  float rateHP = 0;    // his health ratio on the previous frame; kept across lives

  [[nodiscard]] bool CheckOutOfRange() const override;
  static void ReadValues(OskavLevel& level, const engine::TemplateValues& values);

  void OnSpawn() override;
  // Levels 3 to 5: the tracked dodge and the retreat; below, the skeleton's trigger.
  void Update() override;
  // Levels 3 to 5 also stop walking.
  void StopMove() override;

  // The driven blade master; null when the level drives another hero.
  [[nodiscard]] OskavAnim* Oskav() const;

  // The tracked dodge (levels 3 to 5): one at a time, its handle empty on every way out.
  void StartAvoid();
  void StopAvoid();
  engine::Routine Run();

 protected:
  // Set by the levels that keep their dodge in a handle and retreat.
  bool retreats = false;

  // The driven hero's health ratio, in floating point; 1 without a hero.
  [[nodiscard]] float HpRatio() const;
  // Waits one frame at a time while his skill 2 is under way.
  [[nodiscard]] LockWait WaitMeditation() const;

  // --- Script steps ---
  // One blow; `second` names the script it runs in (its own handle is the one stopped).
  engine::Routine H(bool second = false);
  engine::Routine S(int skill, Turn turn = Turn::None) { return SkillStepIfReady(skill, turn); }
  engine::Routine T(bool second = false);
  // Stops the script that `second` names.
  virtual void StopScript(bool second);
  virtual void StartScript(bool second);

  // --- Dodge branches ---
  void BreakOff();
  void End();
  // Breaks off, lock wait, the turn, the press (kDash: the dash), then waits while the skill
  // lock (or, for skill 2, the meditation) holds, and ends. A hold when it is not ready.
  engine::Routine AwayOrHold(int skill, Turn turn);

 private:
  engine::Routine Avoid();
};

}  // namespace game
