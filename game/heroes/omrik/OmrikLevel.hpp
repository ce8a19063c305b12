// What the gunner's four behaviour levels share beyond the skeleton. His four-shot cycle keeps
// its place across completions, stuns and pushes, so the levels count their own attack calls
// (atkCount): a burst presses until its count passes k, every press counting, also one the gate
// refuses; the move phase and the end of every script clear the count. His out-of-range exit
// pauses without a lock wait, and a walk that ended out of reach waits on both his locks.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/common/SkeletonAI.hpp"

namespace game {

class OmrikLevel : public SkeletonAI {
 public:
  int atkCount = 0;

  void OnSpawn() override;
  void StopMove() override;

 protected:
  static constexpr auto kToward = Turn::Toward;

  // The second reach test of levels 2 and 4: `reach` across, one lane.
  [[nodiscard]] bool OutOfReach2(float reach) const { return OutOfReach(reach, 1); }

  void OnMovePhaseStart() override { atkCount = 0; }
  engine::Routine MovePhaseLockWait() override;

  // --- Attack-script steps ---
  // Presses the attack once a frame while atkCount is at most k, setting the hero's combo flag
  // with `combo`; leaves through the out-of-range exit when the user's hero gets away.
  engine::Routine Burst(int k, bool combo);
  // Pause, hand over to the move phase, end the script.
  engine::Routine OutOfRangeExit();
  // Lock wait, then `steps` walk steps straight toward the user's hero (across only).
  engine::Routine Return(int steps);
  // The first of these skills that is ready, one skill step; none when none is (kNoSkill ends
  // the list).
  static constexpr int kNoSkill = -1;
  engine::Routine FirstReady(int a, int b, int c = kNoSkill, int d = kNoSkill);
  // Lock wait, an idle when `idle`, a pause when `pause` (levels 1 and 2 pause, 3 and 4 restart
  // at once), then the count cleared and a fresh script from its first step.
  engine::Routine Restart(bool idle, bool pause);

  // --- Dodge branches ---
  // The dash away, which also ends the walk flag before the move phase; a hold when the dash is
  // not ready.
  engine::Routine DashAwayEndingWalk();

  // Levels 2 to 4 also clear isMove when StopMove stops a move phase.
  bool stopMoveClearsWalk = true;
};

}  // namespace game
