// The shadow ninja's behaviour level 5: five openers, the main attack script beside the move
// phase, three background scripts (one of which an opener may start, to run beside the main one
// until a dodge stops it or his life ends) and a dodge of five branches.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/dromm/DrommLevel.hpp"

namespace game {

class DrommAI5 final : public DrommLevel {
 public:
  // The long reaches of the waiting openers.
  static constexpr float kFarReach = 6.0f;
  static constexpr float kMidReach = 3.3f;

  engine::RoutineHandle attackCoroutine2;
  engine::RoutineHandle attackCoroutine3;
  engine::RoutineHandle attackCoroutine4;

  DrommAI5() { dodges = true; }

  void OnSpawn() override;
  engine::Routine AutoAttack() override;
  engine::Routine AutoAttack2();
  engine::Routine AutoAttack3();
  engine::Routine AutoAttack4();
  engine::Routine AvoidSkill() override;

  [[nodiscard]] bool CheckOutOfRange2() const;
  [[nodiscard]] bool CheckOutOfRange3() const;
  void StartAttack2();
  void StartAttack3();
  void StartAttack4();
  void StopAttack2();
  void StopAttack3();
  void StopAttack4();

 protected:
  void StartOpener() override;
  void OpenerHandOver() override;
  void StopForDodge() override;

 private:
  // A waiting opener: up to 560 frames for the user's hero within `far` (then background
  // script `script`), then the straight opener.
  engine::Routine WaitingOpener(bool mid);
  // The background scripts' steps: a retreat that stops the main script and carries on, and the
  // closing that restarts the background script `script`.
  engine::Routine BackgroundRetreat();
  engine::Routine BackgroundBlows(int k, bool combo);
  engine::Routine BH() { return BackgroundBlows(0, false); }
  engine::Routine BB3() { return BackgroundBlows(2, true); }
  engine::Routine BB2() { return BackgroundBlows(1, true); }
  engine::Routine TB(int script);
  // The rows the background scripts share.
  engine::Routine CastSwapStrike(bool dashFirst, bool thenB2);
  void StartBackground(int script);
  void StopBackground(int script);

  // The opener of this life hands over to the fourth script instead of the main one.
  bool openerToScript4_ = false;
};

}  // namespace game
