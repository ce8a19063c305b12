// The crossbow hero's behaviour levels 1 to 4, on the shared level shape. Each pass of a script
// trades shots with the user's hero between her skills: level 1 slides, level 2 also turns
// invisible and waits it out, level 3 opens with two shots and walks back at the end, level 4
// takes a near or a far branch after its first shot. Level 5 is MerrithAI5.
#pragma once

#include "game/heroes/merrith/MerrithLevel.hpp"

namespace game {

// Shot, slide, shot. Never dodges.
class MerrithAI final : public MerrithLevel {
 public:
  engine::Routine AutoAttack() override;
};

// Shot, slide, shot, invisibility, its wait, shot; dashes away from about half the user's skills.
class MerrithAI2 final : public MerrithLevel {
 public:
  MerrithAI2() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

// Two shots, then a shot after each of skills 1, 2 and 3, and a walk back.
class MerrithAI3 final : public MerrithLevel {
 public:
  static constexpr int kRetreatSteps = 47;

  MerrithAI3() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

// After its first shot: far from the user's hero a shot after each skill, near it the
// invisibility first; a walk back either way.
class MerrithAI4 final : public MerrithLevel {
 public:
  static constexpr float kNearDistance = 3.5f;
  static constexpr int kRetreatSteps = 47;

  MerrithAI4() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;
  // True when the user's hero is more than kNearDistance away or more than one lane apart.
  [[nodiscard]] bool CheckOutOfRange2() const;

 protected:
  void StartOpener() override;
};

}  // namespace game
