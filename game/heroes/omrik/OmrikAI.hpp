// The gunner's four behaviour levels (he has no fifth; the selector drives a fifth with level
// 4). Each pass of an attack script: a burst of shots, then the level's walking and skills, then
// a fresh pass.
#pragma once

#include "game/heroes/omrik/OmrikLevel.hpp"

namespace game {

// Two shots, 47 steps back, idle, the grenade when ready, a pause. Never dodges.
class OmrikAI final : public OmrikLevel {
 public:
  static constexpr int kRetreatSteps = 47;

  OmrikAI() { stopMoveClearsWalk = false; }
  engine::Routine AutoAttack() override;
};

// Two shots, 47 steps back, then within 5.0 of the user's hero (walking up to 110 frames toward
// it) the grenade or the aimed shot, a pause. Holds or walks away from the user's skills.
class OmrikAI2 final : public OmrikLevel {
 public:
  static constexpr int kRetreatSteps = 47;
  static constexpr int kApproachFrames = 110;
  static constexpr float kSkillReach = 5.0f;

  OmrikAI2() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;
  [[nodiscard]] bool CheckOutOfRange2() const { return OutOfReach2(kSkillReach); }

 protected:
  void StartOpener() override;

 private:
  engine::Routine SkillChoice();
};

// One shot, then traps, aimed shot and grenade in a chain when all three are ready (else the
// first ready of grenade, aimed shot, trap), 40 steps toward or away, a fresh pass at once.
// Dashes away from or holds against the user's skills.
class OmrikAI3 final : public OmrikLevel {
 public:
  static constexpr int kWalkSteps = 40;

  OmrikAI3() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

// One shot, the first ready of barrage, trap, aimed shot, grenade; then, within 3.5 of the user's
// hero, a trap, 47 steps back, another trap, 28 steps back in and by a roll the aimed shot and
// the grenade; a fresh pass at once. Dashes away from or holds against the user's skills.
class OmrikAI4 final : public OmrikLevel {
 public:
  static constexpr int kRetreatSteps = 47;
  static constexpr int kReturnSteps = 28;
  static constexpr float kCloseReach = 3.5f;

  OmrikAI4() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;
  [[nodiscard]] bool CheckOutOfRange2() const { return OutOfReach2(kCloseReach); }

 protected:
  void StartOpener() override;
};

}  // namespace game
