/*
 * Supplies the building blocks the shield hero's levels compose their scripts from, on top of
 * SkeletonAI's moves and waits. The designer's values read here set the reach tests and the walk,
 * and the reach test in turn decides whether a hit loop attacks or gives up.
 */
#include "game/heroes/halvira/HalviraLevel.hpp"

#include <algorithm>

#include "engine/core/Template.hpp"
#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

void HalviraLevel::ReadValues(HalviraLevel& level, const engine::TemplateValues& values) {
  SkeletonAI::ReadValues(level, values);
  level.reach = values.Float("reach", level.reach);
  level.farReach = values.Float("farReach", level.farReach);
  level.reachLanes = values.Int("reachLanes", level.reachLanes);
  level.behind = values.Float("behind", level.behind);
  // A value of 0 or less becomes 1, so the walk is always allowed at least one frame.
  level.maxWalkFrames = std::max(1, values.Int("maxWalkFrames", level.maxWalkFrames));
}

bool HalviraLevel::CheckOutOfRange() const { return OutOfReach(reach, reachLanes); }

bool HalviraLevel::CheckOutOfRange2() const { return OutOfReach(farReach, reachLanes); }

Routine HalviraLevel::HitLoop(int k, bool chained) {
  // Here enemy is the hero this AI plays, and k is a total, not a number of extra hits: with a
  // count of 1 and k of 2 she needs one more, and with 2 the loop ends without waiting a frame.
  while (enemy != nullptr && enemy->attackCount < k) {
    if (CheckOutOfRange()) {
      co_await WaitSeconds{Pause()};
      StartMove();
      StopAttack();
      co_return;
    }
    Attack();
    if (chained) enemy->isAttack = true;
    co_await NextFrame{};
  }
}

Routine HalviraLevel::HandBack() {
  co_await WaitSeconds{Pause()};
  StartMove();
  StopAttack();
}

Routine HalviraLevel::WalkBehind() { return WalkToPoint(behind, behind, false, false, maxWalkFrames); }

Routine HalviraLevel::AwayIfReady(int skill) {
  if (!Ready(skill)) co_return;
  co_await Dodge(skill, Turn::Away);
}

}  // namespace game
