// Tovrik's behaviour level 3. It opens straight, wavy or waiting until the user's hero is within
// 3.7; then a fixed skill chain (the zone, the dash that opens skill 3's window, the blade, the
// teleport strike) and first hits while the user's hero stays in striking reach; then a burst of
// walking that hands over again as soon as a step brings the user's hero within 3.7. It answers
// the user's skills with skill 3, at most once every 2.8 s. It never rewinds or dashes.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/tovrik/TovrikUpperLevel.hpp"

namespace game {

class TovrikAI3 final : public TovrikUpperLevel {
 public:
  static constexpr float kFarReach = 3.7f;
  // The opener roll: below the first the straight one, below the second the wavy one, else
  // the waiting one.
  static constexpr int kStraightBelow = 30;
  static constexpr int kWavyBelow = 70;
  // How many frames the waiting opener waits for the user's hero to come within reach.
  static constexpr int kWaitingFrames = 700;
  // The least time between two reactions, in scaled seconds.
  static constexpr float kReactionSpacing = 2.8f;
  // The x a move routine walks toward when the user's hero stands at exactly the same x.
  static constexpr float kSameXDirection = 1;

  // The running reaction, or empty. The dodge window's own timer keeps the base's handle of
  // this name; this one is the level's.
  engine::RoutineHandle avoidCoroutine;
  bool avoided = false;  // a reaction came less than kReactionSpacing ago

  void OnSpawn() override;
  // The reaction trigger.
  void Update() override;

  engine::Routine MoveFirst2();
  engine::Routine MoveFirst3();
  engine::Routine KeepDistanceToPlayer() override;
  // The skill chain.
  engine::Routine AutoAttack() override;
  // First hits while in striking reach, then the move routine.
  engine::Routine AutoAttack2();
  engine::Routine AvoidSkill();
  engine::Routine Avoided();

 protected:
  [[nodiscard]] float FarReach() const override { return kFarReach; }
  void StartOpener() override;

 private:
  // Turns toward the user's hero unless a reaction is in force.
  void FaceUnlessAvoiding();
};

}  // namespace game
