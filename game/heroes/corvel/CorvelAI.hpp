// The dual-gun hero's two behaviour levels (he has no third; the selector drives the higher
// levels with level 2). Each pass of an attack script is a fixed run of shots and skills that
// hands over to the move phase, which backs off from a user's hero still in reach, or walks in
// to one out of reach, and then starts the next pass.
#pragma once

#include "game/heroes/corvel/CorvelLevel.hpp"

namespace game {

// Straight opener; shot, piercing line, shot; backs off straight away. Never dodges.
class CorvelAI final : public CorvelLevel {
 public:
  engine::Routine AutoAttack() override;
};

// Straight or wavy opener; shot, dash shot, shot, piercing line, shot; backs off horizontally.
// Dashes away from the user's skills or holds.
class CorvelAI2 final : public CorvelLevel {
 public:
  static constexpr int kDashBelow = 50;

  CorvelAI2() {
    dodges = true;
    backOffFlat = true;
  }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

}  // namespace game
