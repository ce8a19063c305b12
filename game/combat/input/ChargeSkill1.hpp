// What the brawler's input needs of her charged skill 1: whether the charge is held, the running
// charge routine, and the two steps that release the punch. Her controller implements it; the
// input finds it on the hero's object without naming the hero.
#pragma once

#include "engine/core/Routine.hpp"

namespace game {

class ChargeSkill1 {
 public:
  virtual ~ChargeSkill1() = default;

  bool isSkill1 = false;                // the charge is held
  engine::RoutineHandle skill1Coroutine;  // the charge routine, set when the charge starts

  // Clears the overlay track, puts the skeleton in its setup pose and gives back the walk speed.
  virtual void ClearMix() = 0;
  // Releases the charged punch.
  virtual void Skill1_3() = 0;
};

}  // namespace game
