// What the dual-gun hero's two behaviour levels share beyond the skeleton. Their move phase
// backs away from a user's hero already in reach before it hands over, and their attack script
// is a fixed run of single shots and skills that ends by handing over to the move phase instead
// of starting itself over. A level supplies its back-off direction, its script and its dodge.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/common/SkeletonAI.hpp"

namespace game {

class CorvelLevel : public SkeletonAI {
 public:
  engine::Routine KeepDistanceToPlayer() override;

 protected:
  static constexpr auto kToward = Turn::Toward;

  // The back-off of the move phase: straight away from the user's hero, height included, or
  // horizontally away from it.
  bool backOffFlat = false;

  // --- Attack-script steps ---
  // One shot: attacks once a frame until the shot has started (the hero's attack count leaves
  // 0), leaving through the out-of-range exit when the user's hero gets away.
  engine::Routine Shot();
  // Skill step N, guarded by the skill's availability, turning toward the user's hero.
  engine::Routine Skill(int skill);
  // A frame, a lock wait on the skill lock, then frames until the last shot animation has
  // completed (the attack count is back to 0).
  engine::Routine Settle();
  // Lock wait on the attack lock, idle, a pause, then the move phase takes over and the script
  // ends: both the out-of-range exit and the end of every pass.
  engine::Routine HandOverToMove();
};

}  // namespace game
