// What Tovrik's behaviour levels share: his reach (1.25 across, one lane), routines that all run
// untracked, a move phase that walks first and hands over only when the walk brings the user's
// hero into reach, and the pause after an attack round.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/common/SkeletonAI.hpp"

namespace engine {
class TemplateValues;
}

namespace game {

class TovrikAnim;

class TovrikLevel : public SkeletonAI {
 public:
  static constexpr float kReach = 1.25f;
  static constexpr int kReachLanes = 1;

  float minTimeWaitAttack = 0;  // designer; seconds
  float maxTimeWaitAttack = 0;  // designer; seconds

  static void ReadValues(TovrikLevel& level, const engine::TemplateValues& values);

  void OnSpawn() override;
  [[nodiscard]] bool CheckOutOfRange() const override { return OutOfReach(kReach, kReachLanes); }
  engine::Routine KeepDistanceToPlayer() override;

 protected:
  // The openers start the attack round directly, untracked.
  void OpenerHandOver() override { StartRoutine(AutoAttack()); }
  // Which round the move phase hands over to when its walk brings the user's hero into reach.
  virtual engine::Routine HandOverRound() { return AutoAttack(); }
  // The pause after an attack round.
  [[nodiscard]] float AttackPause() const { return Draw(minTimeWaitAttack, maxTimeWaitAttack); }
  [[nodiscard]] TovrikAnim* Tovrik() const;
  // The round's closing blade: once the skill lock is free, skill 1 when it is ready.
  engine::Routine ClosingBlade();
};

// Walks up, one hit, the blade, then the move phase. Never dodges.
class TovrikAI1 final : public TovrikLevel {
 public:
  engine::Routine AutoAttack() override;
};

// Opens straight or wavy; its rounds dash, throw, teleport and strike; one in three hand-overs of
// the move phase is a three-hit round that repeats while in reach; it walks away from the user's
// skills.
class TovrikAI2 final : public TovrikLevel {
 public:
  static constexpr int kWavyOpenerAbove = 54;
  static constexpr int kThreeHitBelow = 40;

  TovrikAI2() { dodges = true; }
  // The wavy opener: bursts aimed at the user's hero with a slant, each walked to its end
  // (reach is tested only between bursts); a dodge ends it.
  engine::Routine MoveFirst2();
  engine::Routine AutoAttack() override;
  engine::Routine AutoAttack3();
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
  engine::Routine HandOverRound() override;

 private:
  // Dash, blade and teleport strike before the round's hits.
  engine::Routine SkillOpening();
};

}  // namespace game
