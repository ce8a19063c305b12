// The shield hero's behaviour levels. Level 1 trades single hits around one shield dash and never
// reacts; level 2 opens with the shield and the shield dash, chains whole combos and walks away
// from some of the user's skills; level 3 opens with the bash or the shield dash, mixes hits,
// skills and a two-hit combo and then walks behind the user's hero; level 4 adds the beam and
// closes each script with a short combo or a hit; level 5 picks among seven fixed skill scripts
// by two rolls and the user's hero's kind, and opens against a ranged one with a script of its own.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/halvira/HalviraLevel.hpp"

namespace game {

// Hit, shield dash, hit, hand-back. Never reacts.
class HalviraAI final : public HalviraLevel {
 public:
  engine::Routine AutoAttack() override;
};

// Shield, shield dash, two chained combos, hand-back; walks away or holds at the user's skills.
class HalviraAI2 final : public HalviraLevel {
 public:
  HalviraAI2() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

// Bash or shield dash first, hits, skills and a combo, the walk behind, a fresh script.
class HalviraAI3 final : public HalviraLevel {
 public:
  HalviraAI3() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

// Bash or shield dash first, the beam among the skills, a closing combo or a closing hit.
class HalviraAI4 final : public HalviraLevel {
 public:
  HalviraAI4() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;

 private:
  // Two chained hits (or the hand-over when the user's hero is gone), then a fresh script.
  engine::Routine ClosingCombo();
  // One hit (or the hand-over), then a fresh script.
  engine::Routine ClosingHit();
};

// Seven fixed skill scripts and a three-hit fallback, chosen by two rolls and the user's hero's
// kind; a ranged user's hero is opened on with AutoAttackFirst.
class HalviraAI5 final : public HalviraLevel {
 public:
  // The scripts' steps: skills 1 to 4, the dash, the dash only when far, and hit loops of 1 to 3
  // (2 and 3 chained).
  enum class Step { S1, S2, S3, S4, Dash, FarDash, H1, H2, H3 };

  HalviraAI5() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;
  // The opening script against a ranged user's hero; it ends by starting AutoAttack.
  engine::Routine AutoAttackFirst();
  // Script 1 to 7, or 0 for the fallback, with the skills it needs tested once at the choice.
  engine::Routine RunScript(int script);
  // Whether script 1 to 7 may run now: every skill (and the dash) it needs is ready.
  [[nodiscard]] bool ScriptReady(int script) const;

 protected:
  void StartOpener() override;
  void OpenerHandOver() override;

 private:
  engine::Routine RunStep(Step step);
};

}  // namespace game
