// Tovrik's behaviour level 4, one chain at a time: he walks straight in until the user's hero is
// within 2.8, throws the blade when it is ready and makes a single first hit when in striking
// reach, then walks a burst aimed once; a burst that ends in striking reach leads to the blade
// and the hit again, one that ends out of reach to a pause and another burst. He ignores the
// user's skills and never uses skills 2 to 4 or the dash.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/tovrik/TovrikUpperLevel.hpp"

namespace game {

class TovrikAI4 final : public TovrikUpperLevel {
 public:
  static constexpr float kFarReach = 2.8f;
  // The x a burst walks toward when the user's hero stands at exactly the same x.
  static constexpr float kSameXDirection = 7;

  engine::Routine KeepDistanceToPlayer() override;
  // The blade.
  engine::Routine AutoAttack() override;
  // The single hit, then the move routine.
  engine::Routine AutoAttack2();

 protected:
  [[nodiscard]] float FarReach() const override { return kFarReach; }
};

}  // namespace game
