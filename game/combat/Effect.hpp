// The status effect a hit carries, as stored on weapons and passed to the damage operation.
#pragma once

namespace game {

enum class Effect : int {
  None = 0,
  Stun = 1,
  Slow = 2,
  ThrownAway = 3,
  Tied = 4,
  ThrownDunna = 5,
  KnockBack = 6,
  KnockBackMerrith = 7,
};

}  // namespace game
