// The duelist's behaviour level 4: a script that opens with the slash waves, the dash strike and
// the imprint, then strikes the user's hero from behind along one of two routes (by her hero's
// attackImprint), and ends in a retreat to the move routine or a fresh run of itself. It answers
// the user's skills with the guard, a walk away or a dash away.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/selvane/SelvaneLevel.hpp"

namespace game {

class SelvaneAI4 final : public SelvaneLevel {
 public:
  SelvaneAI4() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;
  engine::Routine KeepDistanceToPlayer() override { return Chase(1); }

 protected:
  void StartOpener() override;

 private:
  // A skill step: only when the skill is ready on arrival; lock wait, a turn toward the user's
  // hero, and the cast.
  engine::Routine SkillStep(int skill);
  // The tail every branch shares: the waves, a walk behind, a fresh run.
  engine::Routine Finish();
};

}  // namespace game
