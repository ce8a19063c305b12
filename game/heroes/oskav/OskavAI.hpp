// The blade master's behaviour levels. Level 1 swings, strikes with skill 1 and swings again,
// never dodging; level 2 opens each cycle with skill 3 turned toward the user's hero and answers
// the user's skills by walking away or letting them pass; level 3 adds the waiting opener, a
// three-way dodge (walk away, meditate, dash away) and the retreat below 30 % health; level 4
// opens its script with the buff and dodges by meditation, dash or strike; level 5 has two
// scripts, two openers that cast the buff before the charge, and waits inside a ranged user's
// hero's own shot range before it charges.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/oskav/OskavLevel.hpp"

namespace game {

class OskavAI final : public OskavLevel {
 public:
  engine::Routine AutoAttack() override;
};

class OskavAI2 final : public OskavLevel {
 public:
  OskavAI2() { dodges = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

class OskavAI3 final : public OskavLevel {
 public:
  OskavAI3() { retreats = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

class OskavAI4 final : public OskavLevel {
 public:
  OskavAI4() { retreats = true; }
  engine::Routine AutoAttack() override;
  engine::Routine AvoidSkill() override;

 protected:
  void StartOpener() override;
};

class OskavAI5 final : public OskavLevel {
 public:
  bool isAttack2 = false;  // set by MoveFirst5: the move phase hands over to the second script
  engine::RoutineHandle attackCoroutine2;

  OskavAI5() { retreats = true; }
  void OnSpawn() override;
  engine::Routine AutoAttack() override;
  engine::Routine AutoAttack2();
  engine::Routine AvoidSkill() override;
  void StartAttack2();
  void StopAttack2() override;
  // True when the user's hero stands beyond its own shot range or more than one lane away; a
  // user's hero without a shot range (a melee hero) counts as out of range.
  [[nodiscard]] bool CheckOutOfRange2() const;

  // The waiting opener of this level and the two that cast the buff before the charge.
  engine::Routine MoveFirst3();
  engine::Routine MoveFirst4();
  engine::Routine MoveFirst5();

 protected:
  void StartOpener() override;
  void MovePhaseHandOver() override;
  void StopForDodge() override;
  void StopScript(bool second) override;
  void StartScript(bool second) override;

 private:
  // The buff when ready (lock wait first), then the walk into reach; the script that follows.
  engine::Routine BuffAndCharge(bool waitAfterBuff);
};

}  // namespace game
