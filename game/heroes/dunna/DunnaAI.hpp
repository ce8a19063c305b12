// The brawler's behaviour levels. Level 1 opens with the dash punch and trades single hits;
// level 2 adds the walk behind the user's hero and two punches; levels 3 and 4 mix the buff,
// the punch and (level 4) the slam between hits and react to the user's skills; level 5 weighs
// its openers and scripts by whether the user's hero fights up close and chains combos.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/dunna/DunnaLevel.hpp"

namespace game {

// Dash punch, then single hits. Never reacts.
class DunnaAI1 final : public DunnaLevel {
 public:
  DunnaAI1() { standsBeforeLeaving = false; }
  engine::Routine AutoAttack() override;

 protected:
  void OpenerHandOver() override;
};

// Adds the wavy opener and, after half the dash punches, the walk behind and two punches. Its
// reaction to the user's skills would do nothing, so it has none.
class DunnaAI2 final : public DunnaLevel {
 public:
  DunnaAI2() { standsBeforeLeaving = false; }
  engine::Routine AutoAttack() override;

 protected:
  void StartOpener() override;
  void OpenerHandOver() override;
};

// Dash punch, then on half the scripts the buff and two punches between hits; walks away, dashes
// away or holds at the user's skills.
class DunnaAI3 final : public DunnaLevel {
 public:
  DunnaAI3() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

// As level 3 with the slam among the skills and the dash punch away among the reactions.
class DunnaAI4 final : public DunnaLevel {
 public:
  DunnaAI4() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

// Weighs by the user's hero's kind; its skill chains open only when several skills are ready.
class DunnaAI5 final : public DunnaLevel {
 public:
  DunnaAI5() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;

 private:
  // The chain after the buff and the dash punch: a combo of 3 on half the rolls, else the
  // hits and punches (with the slam after the first hit when `slam`).
  engine::Routine Chain(bool slam);
};

}  // namespace game
