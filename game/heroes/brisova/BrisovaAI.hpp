// The knife thrower's three lower behaviour levels. Level 1 throws, cuts once and walks to her
// oldest ground knife; level 2 keeps to the user's hero's lane, throws, runs two-cut combos and
// blinks while a knife of hers lies on the field, and walks away from or ignores the user's
// skills; level 3 branches on whether her throw is ready and whether a knife of hers lies on
// the field, mixes the rain and the blink into its combos, and walks or dashes away.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/brisova/BrisovaLevel.hpp"

namespace game {

// Throw, one cut, the walk to her oldest knife. Never reacts.
class BrisovaAI final : public BrisovaLevel {
 public:
  engine::Routine AutoAttack() override;
};

class BrisovaAI2 final : public BrisovaLevel {
 public:
  BrisovaAI2() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

class BrisovaAI3 final : public BrisovaLevel {
 public:
  BrisovaAI3() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;

 private:
  // The blink, the rain and the throw between single cuts; it ends with idle when the script
  // started without the throw ready.
  engine::Routine Tail(bool idleAtEnd);
};

}  // namespace game
