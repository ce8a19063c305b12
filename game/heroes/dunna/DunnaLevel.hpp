// What the brawler's five behaviour levels share: her reach test (designer reach and lanes),
// the step kinds her attack scripts are written in (the dash punch step, the hit, the combo of k
// hits and the closing) and her reactions to the user's skills, which take the reaction before
// they wait on her own skill lock.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/common/SkeletonAI.hpp"

namespace engine {
class TemplateValues;
}

namespace game {

class DunnaLevel : public SkeletonAI {
 public:
  // The point her level-2 walk aims for, behind the user's hero.
  static constexpr float kBehind = 1.1f;

  float reach = 0;        // designer: across
  int reachLanes = 0;     // designer: lanes
  int maxWalkFrames = 1;  // designer: the longest walk to a point, in frames

  [[nodiscard]] bool CheckOutOfRange() const override;
  static void ReadValues(DunnaLevel& level, const engine::TemplateValues& values);

 protected:
  // How a step that finds the user's hero gone hands over: levels 1 and 2 pause and go; from
  // level 3 up she first waits out her own skill and stands.
  bool standsBeforeLeaving = true;

  // The dash punch step, when skill 1 is ready: lock wait, the turn toward the user's hero and
  // the press; with `idleUnlessWalking` she stands only when no walk runs (levels 1 and 2),
  // else she always stands first.
  engine::Routine DashPunch(bool idleUnlessWalking);
  // One hit: attacks once a frame until a punch has started. Out of reach: the hand-over to the
  // move routine, which ends the script.
  engine::Routine Hit();
  // A combo of k punches, each chained by her combo flag; out of reach the hand-over.
  engine::Routine Combo(int k);
  // Lock wait, (standing with `idle`), a pause, and a fresh script in place of this one.
  engine::Routine Closing(bool idle);
  // The hand-over: (lock wait and idle), a pause, the move routine, and this script ends.
  engine::Routine Leave();

  // Her reactions: the walk away, and the dash or the dash punch away (a hold when not ready).
  engine::Routine WalkAwayFromUser() { return WalkAway(true); }
  engine::Routine AwayOrHold(int skill);
};

}  // namespace game
