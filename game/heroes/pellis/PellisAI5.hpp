// The archer's behaviour level 5: hit and run. It keeps no routine handles: one chain of
// routines a life, an opener, then a shot and a move away in turn. A move ends in a shot when a
// step takes the user's hero out of reach, by chance when a step brings it into reach or when
// the move ends in reach; otherwise it pauses and moves again, or, begun out of reach, walks
// back in first. Beside the chain it dashes (or casts skill 1) away from the user's skills.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/common/HeroAI.hpp"

namespace engine {
class TemplateValues;
}

namespace game {

class PellisAI5 final : public HeroAI {
 public:
  // Nearer than this after a shot, the archer follows up with a skill or a dash.
  static constexpr float kCloseDistance = 3.5f;
  // How many frames the waiting opener tests for reach before it walks in.
  static constexpr int kWaitingOpenerTests = 1000;

  float minTimeWaitAttack = 0;  // designer; seconds after each shot
  float maxTimeWaitAttack = 0;  // designer
  float minTimeWaitMove = 0;    // designer; seconds after a move without a shot
  float maxTimeWaitMove = 0;    // designer
  float rateAttackEndOfMove = 0;  // designer; percent
  float rateAttackInRange = 0;    // designer; percent
  int minRangeHitAndRun = 1;      // designer; frames, at least 1
  int maxRangeHitAndRun = 2;      // designer; frames
  bool isAttack = false;          // the current move has handed over to a shot

  // The dodge: at once, while the user's hero marks a skill.
  void Update() override;
  void AvoidSkill();
  void OnSpawn() override;
  engine::Routine MoveFirst();
  engine::Routine MoveFirst2();
  engine::Routine MoveFirst3();
  engine::Routine MoveFirst4();
  void CallSlipAvoid();
  void CallSkill1Avoid();
  [[nodiscard]] bool CheckOutOfRange() const;
  // Skill 3 through its gate.
  void Use123();
  // The shot.
  engine::Routine Attack1();
  // The move away.
  engine::Routine KeepDistanceToPlayer();

  static void ReadValues(PellisAI5& level, const engine::TemplateValues& values);

 private:
  // The wavy approach: bursts toward the user's hero until it is in reach.
  engine::Routine Approach();
};

}  // namespace game
