// What the shield hero's five behaviour levels share: her reach tests (designer reach, far reach
// and lanes) and the step kinds her attack scripts are written in: the hit loop of k hits
// (chained or single), the hand-back to the move phase, the walk to the point behind the user's
// hero, and the reaction through skill 1 or the dash that does nothing when it is not ready.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/common/SkeletonAI.hpp"

namespace engine {
class TemplateValues;
}

namespace game {

class HalviraLevel : public SkeletonAI {
 public:
  float reach = 0;        // designer: across, for her hits
  float farReach = 0;     // designer: across, beyond which a far dash closes in
  int reachLanes = 0;     // designer: lanes
  float behind = 0;       // designer: how far behind the user's hero her walk ends
  int maxWalkFrames = 1;  // designer: the longest walk behind the user's hero, in frames

  [[nodiscard]] bool CheckOutOfRange() const override;
  // The far test: the user's hero is beyond the far reach or off her lanes.
  [[nodiscard]] bool CheckOutOfRange2() const;
  static void ReadValues(HalviraLevel& level, const engine::TemplateValues& values);

 protected:
  // Attacks while her combo count is below k, once a frame, setting her combo flag when
  // `chained`. With the user's hero out of reach: a pause, the move phase, the script stopped;
  // the script runs on to its next wait in either case.
  engine::Routine HitLoop(int k, bool chained);
  // A pause, the move phase, and this script ends.
  engine::Routine HandBack();
  // Walks to the point behind the user's hero, taken afresh each frame; it ends at the side
  // margin or after maxWalkFrames as if she had arrived.
  engine::Routine WalkBehind();
  // The shield dash (skill 1) or the dash away from the user's hero; nothing at all when it is
  // not ready, so the next frame of the user's skill mark rolls again.
  engine::Routine AwayIfReady(int skill);
};

}  // namespace game
