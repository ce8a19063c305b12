// What the duelist's five behaviour levels share: her reach test (designer reach and lanes), the
// points behind and in front of the user's hero, the walk to such a point (ended at the field's
// side or after a bounded number of frames, so a point she cannot reach never holds her), the
// combos her scripts press, the attack script started without a handle, and, for levels 4 and
// 5, the move routine, the retreat, the renew and the reactions, for either behaviour set.
#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/SkeletonAI.hpp"

namespace engine {
class TemplateValues;
}

namespace game {

class SelvaneLevel : public SkeletonAI {
 public:
  // The points her scripts walk to, behind or in front of the user's hero.
  static constexpr float kFar = 2.5f;
  static constexpr float kNear = 2.0f;

  enum class Side { Behind, InFront };

  float reach = 0;         // designer: across
  int reachLanes = 0;      // designer: lanes
  int maxWalkFrames = 1;   // designer: the longest walk to a point, in frames

  [[nodiscard]] bool CheckOutOfRange() const override;
  // Both names of the reach test are in use in her levels.
  [[nodiscard]] bool CheckOutOfRange2() const { return CheckOutOfRange(); }
  // The point `d` behind (the side its back is turned to) or in front of the user's hero.
  [[nodiscard]] engine::Vector3 PointBy(Side side, float d) const;

  // Levels 1 to 3's move phase: it starts a cycle without a handle when the user's hero is in
  // reach (levels 4 and 5 run Chase instead).
  engine::Routine KeepDistanceToPlayer() override;

  static void ReadValues(SelvaneLevel& level, const engine::TemplateValues& values);

 protected:
  // Her hero's designer choice of striking before walking behind.
  [[nodiscard]] bool AttackImprint() const;
  // Walks to the point on `side`: the first test against the point at d0, every step aimed at
  // the point at d1 taken afresh. With `untilAvoid` a running reaction ends it too. It ends, as
  // if she had arrived, at the field's side or after maxWalkFrames.
  engine::Routine Walk(Side side, float d0, float d1, bool untilAvoid);
  // Attacks once a frame while the hero's attack count is below k, setting its combo flag with
  // `chain`; with `inReachOnly` it stops as soon as the user's hero is out of reach.
  engine::Routine Press(int k, bool chain, bool inReachOnly);
  // An attack script without a handle: StopAttack never reaches it.
  virtual void StartCycleDirectly();
  // The running cycle is replaced by a fresh held one.
  void Restart() {
    StopAttack();
    StartAttack();
  }
  // Levels 1 to 3's reactions, which leave the running routines to end by themselves: the walk
  // away, and the guard (2) or the dash (kDash) when ready; each ends with the move phase.
  engine::Routine StepAside();
  engine::Routine Evade(int skill);

  // --- Levels 4 and 5: everything by behaviour set (1, or 2 at level 5) ---
  [[nodiscard]] virtual engine::RoutineHandle& MoveHandle(int set);
  [[nodiscard]] virtual engine::RoutineHandle& AttackHandle(int set);
  [[nodiscard]] virtual engine::Routine AttackScript(int set);
  void StartMoveOf(int set);
  void StopMoveOf(int set);
  void StartAttackOf(int set);
  void StopAttackOf(int set);
  // The move routine: no first wait; a burst toward the user's hero aimed once, handing over to
  // the script as soon as it is in reach; out of reach after the burst, a pause and a fresh
  // burst.
  engine::Routine Chase(int set);
  // Stops the routine in `handle` and clears it.
  void Stop(engine::RoutineHandle& handle);
  // Lock wait, idle, pause; then the move routine takes over and this run of the script ends.
  // The run lets go of its handle first, so a user's hero already in reach gets a fresh run.
  engine::Routine Retreat(int set);
  // Lock wait, idle, pause, a frame.
  engine::Routine Rest();
  // Lock wait, idle, pause; a fresh run of the script, and this one ends.
  engine::Routine Renew(int set);
  // What a reaction stops first: the routines of every set.
  void StopForDodge() override;
  // A reaction through skill `skill` (kDash: the dash), only when it is ready: it stops the
  // sets, waits for the skill lock, turns, casts, waits for the skill lock again, turns toward
  // the user's hero afterwards when `faceAfter`, and hands over to set 1's move routine.
  engine::Routine React(int skill, Turn before, bool faceAfter);
  // The start of every reaction: the user's skill mark is taken, so that one use of a skill gets
  // one reaction. False while there is no user's hero.
  [[nodiscard]] bool TakeSkillMark();
};

}  // namespace game
