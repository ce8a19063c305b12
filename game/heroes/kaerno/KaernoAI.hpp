// The swordsman's behaviour levels. Level 1 thrusts when it can and swings once; level 2 adds the
// wavy opener, the dash with its whirl and a walk away from the user's skills; levels 3 and 4
// roll chains of blows and skills around the dash, the whirl and the finisher on the user's hero
// in the air (level 4 with a short pause after the dash and a hold among its dodges); level 5
// weighs its openers and chains by whether the user's hero fights from afar, and adds the
// counter-dash to its dodges.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/kaerno/KaernoLevel.hpp"

namespace game {

class KaernoAI final : public KaernoLevel {
 public:
  engine::Routine AutoAttack() override;

 protected:
  void OpenerHandOver() override;
};

class KaernoAI2 final : public KaernoLevel {
 public:
  KaernoAI2() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;

 private:
  engine::Routine PatternA();
  engine::Routine PatternB();
};

class KaernoAI3 final : public KaernoLevel {
 public:
  KaernoAI3() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

class KaernoAI4 final : public KaernoLevel {
 public:
  KaernoAI4() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

class KaernoAI5 final : public KaernoLevel {
 public:
  // Written at every spawn: the user's hero fights from afar (it has no melee base). It keeps the
  // kind of the hero that stood there at the spawn.
  bool rangedUser = false;

  KaernoAI5() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

}  // namespace game
