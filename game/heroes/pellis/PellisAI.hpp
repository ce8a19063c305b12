// The archer's behaviour levels 1 to 4, on the shared skeleton. Each pass of an attack script:
// a burst of shots, 28 steps back from the user's hero, the level's skills (each turning back
// toward the user's hero first), an idle pause and a new pass. Level 5 is PellisAI5.
#pragma once

#include "game/heroes/common/SkeletonAI.hpp"

namespace game {

// Three-hit combo, then skill 1. Never dodges.
class PellisAI1 final : public SkeletonAI {
 public:
  engine::Routine AutoAttack() override;
};

// Two-hit combo, then skill 1 or 2 by a roll; dashes away from every skill of the user's hero.
class PellisAI2 final : public SkeletonAI {
 public:
  PellisAI2() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

// One shot, then skills 3, 2, 1 in a chain when all are ready, else the first ready of 1, 2, 3.
class PellisAI3 final : public SkeletonAI {
 public:
  PellisAI3() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

// One shot, then, close to the user's hero, one rolled action; then every ready skill.
class PellisAI4 final : public SkeletonAI {
 public:
  // Nearer than this after the retreat, the level takes its close branch.
  static constexpr float kCloseDistance = 3.5f;

  PellisAI4() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;
  // True when the user's hero is farther than kCloseDistance, whatever the lane.
  [[nodiscard]] bool CheckOutOfRange2() const;

 protected:
  void StartOpener() override;
};

}  // namespace game
