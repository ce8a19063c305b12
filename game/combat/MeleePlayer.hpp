// Base of the close-combat heroes: the lunge of a basic attack, which every interruption stops.
#pragma once

#include "game/combat/PlayerAnim.hpp"

namespace game {

class MeleePlayer : public PlayerAnim {
 public:
  // The hero lunges forward while set; hero controllers set it on the "move" event and clear it
  // on "move-end".
  bool isMoveAttack = false;

  void Update() override;
  void Die() override;
  void KnockBack() override;
  void Tied(float time) override;
  void Stun(float time) override;
};

}  // namespace game
