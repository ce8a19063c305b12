// What the knife thrower's five behaviour levels share: her reach test (designer reach and
// lanes), the step kinds her attack scripts are written in (skill steps, single hits, combos,
// the hold after a two-cut combo, the walk to her oldest ground knife, the walk away, the spin
// wait and the three ways a run ends) and her reactions to the user's skills.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/common/SkeletonAI.hpp"

namespace engine {
class TemplateValues;
}

namespace game {

class BrisovaAnim;

class BrisovaLevel : public SkeletonAI {
 public:
  float reach = 0;        // designer: across
  int reachLanes = 0;     // designer: lanes
  int maxWalkFrames = 1;  // designer: the longest walk to a knife, in frames
  int maxHoldFrames = 1;  // designer: the longest hold after a two-cut combo, in frames

  [[nodiscard]] bool CheckOutOfRange() const override;
  static void ReadValues(BrisovaLevel& level, const engine::TemplateValues& values);

 protected:
  // The driven knife thrower; null when the level drives another hero.
  [[nodiscard]] BrisovaAnim* Brisova() const;
  [[nodiscard]] bool HasGroundKnife() const;

  // Skill step N: only when skill N is ready here; a wait on the skill lock (the attack lock
  // with `onAttackLock`), the turn, then the gate of the skill.
  engine::Routine Skill(int skill, Turn turn = Turn::None, bool onAttackLock = false);
  // Attacks once a frame until her combo count reaches k, chaining the cuts with `chain`; out
  // of reach the exit, which ends the run at its next wait.
  engine::Routine Combo(int k, bool chain = true);
  engine::Routine SingleHit() { return Combo(1, false); }
  // Frame waits while her second cut plays: ends when the count moves on, at most
  // maxHoldFrames later.
  engine::Routine HoldSecondCut();
  // Twice a combo to 2 and its hold.
  engine::Routine DoubleCombo();
  // The exit a lost reach takes: a pause, the move phase, and this run of the script ends.
  engine::Routine OutOfReachExit();
  // Walks to her oldest ground knife, following the knife object, until within kArrived of it
  // (kept inside the side margins and the field's height), or after maxWalkFrames: then the
  // script goes on as if she had arrived. Nothing when no knife of hers lies on the field.
  engine::Routine WalkToKnife();
  // Walk-burst steps straight away from the user's hero, aimed once; no reach test.
  engine::Routine WalkAwaySteps();
  // The length of her spin, waited out whether or not the spin was cast.
  engine::Routine SpinWait();
  // A pause and a fresh script in place of this one; with `idle`, after the skill lock wait
  // and idle.
  engine::Routine Close(bool idle);
  // The skill lock wait, idle, a pause, then the move phase takes over and this run ends.
  engine::Routine HandOver();

  // The dash away, or nothing at all when the dash is not ready.
  engine::Routine DashAwayIfReady();
};

}  // namespace game
