// What Tovrik's levels 3 and 4 share: a near reach in which he strikes (2.2 across and one lane,
// where standing nearer than 0.4 to the user's hero counts as out of reach too), a far reach of
// each level's own from which he opens his attack, the straight opener that walks in until the
// far reach, and the one routine handle they keep, the move routine's. Their routines are their
// own rather than the shared skeleton's.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/common/HeroAI.hpp"

namespace engine {
class TemplateValues;
}

namespace game {

class TovrikUpperLevel : public HeroAI {
 public:
  static constexpr float kNearReach = 2.2f;
  static constexpr float kTooClose = 0.4f;
  static constexpr int kReachLanes = 1;

  float minTimeWaitMove = 0;  // designer; seconds
  float maxTimeWaitMove = 0;  // designer; seconds
  bool movedAvoid = false;    // a reaction this life: the openers neither walk nor hand over
  bool isAttack = false;      // the move routine has handed over to the attack
  engine::RoutineHandle moveCoroutine;

  static void ReadValues(TovrikUpperLevel& level, const engine::TemplateValues& values);

  void OnSpawn() override;
  // The near test: true when the user's hero is out of striking reach, or too close.
  [[nodiscard]] bool CheckOutOfRange() const;
  // The far test: true when the user's hero is beyond the level's far reach.
  [[nodiscard]] bool CheckOutOfRange2() const { return OutOfReach(FarReach(), kReachLanes); }
  // Starts the move routine unless one runs.
  void StartMove();
  // The straight opener: walks at the user's hero until it is within the far reach, then
  // starts the attack.
  engine::Routine MoveFirst();
  virtual engine::Routine KeepDistanceToPlayer() = 0;
  virtual engine::Routine AutoAttack() = 0;

 protected:
  [[nodiscard]] virtual float FarReach() const = 0;
  virtual void StartOpener() { StartRoutine(MoveFirst()); }
  // A walk-burst length in frames, never below one.
  [[nodiscard]] int BurstLength() const { return DrawFrames(minRangeMove, maxRangeMove); }
  // A pause drawn from the level's bounds.
  [[nodiscard]] float Pause() const { return Draw(minTimeWaitMove, maxTimeWaitMove); }
  // Skill 3's window for the second press is open.
  [[nodiscard]] bool WindowOpen() const;
};

}  // namespace game
