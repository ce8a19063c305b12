// What the crossbow hero's five behaviour levels share on top of the ordinary level shape: a
// stopped move phase also ends the walk (isMove), the exit of levels 1 to 4 waits out her shot and
// stands before it leaves, and the steps her scripts add: the skill step that turns toward the
// user's hero on a roll below p and away otherwise, and the advance of a fixed number of frames.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/common/SkeletonAI.hpp"

namespace game {

class MerrithAnim;

class MerrithLevel : public SkeletonAI {
 public:
  void StopMove() override;

 protected:
  // Levels 1 to 4 wait out her shot and stand before they leave for the move phase.
  bool standsBeforeLeaving = true;

  engine::Routine ScriptExit() override;
  // The driven crossbow hero; null on any other.
  [[nodiscard]] MerrithAnim* Merrith() const;
  // A guarded skill step that, after its lock wait, turns toward the user's hero on a roll below
  // p and away from it otherwise.
  engine::Routine SkillStepTowardBelow(int skill, int p);
  // A shot after each skill, as levels 3 and 4 shoot from afar: skill 1 (toward on a roll below
  // 35), skill 2 (below 60), skill 3 toward, each followed by its lock wait and one shot.
  engine::Routine ShotAfterEachSkill();
  // Lock wait, then `frames` walk steps toward where the user's hero stood at the start, along x.
  engine::Routine Advance(int frames);
  // Waits out the invisibility's length, whether or not she turned invisible.
  engine::Routine WaitInvisibility();
};

}  // namespace game
