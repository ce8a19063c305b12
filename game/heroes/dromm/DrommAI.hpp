// The shadow ninja's behaviour levels 1 to 4. Level 1 fights with blows and the slash; level 2
// adds the wavy opener, the shuriken and a dash away from the user's skills; level 3 opens every
// script with the shadow and half of them hit and run back onto it; level 4 rolls scripts that
// string all four skills and the dash together and escapes the user's skills through the dash or
// the shadow.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/dromm/DrommLevel.hpp"

namespace game {

class DrommAI final : public DrommLevel {
 public:
  DrommAI() { stopEndsWalk = false; }
  engine::Routine AutoAttack() override;
};

class DrommAI2 final : public DrommLevel {
 public:
  DrommAI2() {
    dodges = true;
    stopEndsWalk = false;
  }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

class DrommAI3 final : public DrommLevel {
 public:
  // How many frames the hit and run walks away from the user's hero.
  static constexpr int kWalkAwayFrames = 110;

  DrommAI3() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;

 private:
  engine::Routine WalkAway();
};

class DrommAI4 final : public DrommLevel {
 public:
  DrommAI4() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

}  // namespace game
