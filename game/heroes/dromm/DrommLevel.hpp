// What the shadow ninja's five behaviour levels share: his reach test (designer reach and lanes)
// and the step kinds his scripts are written in. H is one unchained blow, B3 and B2 combos of
// three and two blows; each leaves through the retreat when the user's hero gets away (with an
// idle first at the levels that stand before they pause). S(n, turn) presses skill n when it is
// ready; D is the dash turned toward the user's hero; T closes the script and starts a fresh one.
// Skill 2 casts his shadow when none is out and takes him onto it when one is, so two S(2) in a
// row are a cast and the swap.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/common/SkeletonAI.hpp"

namespace engine {
class TemplateValues;
}

namespace game {

class DrommLevel : public SkeletonAI {
 public:
  float reach = 1.1f;  // designer: across
  int reachLanes = 1;  // designer: lanes

  [[nodiscard]] bool CheckOutOfRange() const override;
  static void ReadValues(DrommLevel& level, const engine::TemplateValues& values);
  // From level 3 up a stopped move phase also ends the walk, so the next step walks anew.
  void StopMove() override;

 protected:
  bool stopEndsWalk = true;

  // The skills a script needs, looked at once when it is rolled.
  struct Readiness {
    bool s1, s2, s3, s4, dash;
    [[nodiscard]] bool AllFour() const { return s1 && s2 && s3 && s4; }
    [[nodiscard]] bool Everything() const { return AllFour() && dash; }
  };
  [[nodiscard]] Readiness ReadyNow() const { return {Ready(1), Ready(2), Ready(3), Ready(4), Ready(kDash)}; }

  // The retreat: lock wait, an idle when `idle`, a pause, the move phase, and the script ends.
  engine::Routine Retreat(bool idle);
  // Blows while his combo count is at most k, once a frame, chained when `combo`; out of reach
  // the retreat.
  engine::Routine Blows(int k, bool combo, bool idleOnRetreat);
  engine::Routine H(bool idle = true) { return Blows(0, false, idle); }
  engine::Routine B3() { return Blows(2, true, true); }
  engine::Routine B2() { return Blows(1, true, true); }
  engine::Routine S(int skill, Turn turn) { return SkillStepIfReady(skill, turn); }
  engine::Routine D() { return SkillStepIfReady(kDash, Turn::Toward); }
  engine::Routine T() { return EndAndRestart(); }

  // The three chains that levels 4 and 5 share (f toward the user's hero, a away, n no turn):
  // the strike first, S4n H S2f S3n S1f H; the strike between cast and swap, S2f S4n S2f S3f S1f
  // H; and the dash chain, S2a S4a Df S1f S3f H S2f.
  engine::Routine ChainStrikeFirst();
  engine::Routine ChainStrikeBetween();
  engine::Routine ChainDash();

  // The dodge through the shadow: the cast turned away from the user's hero, then at once the
  // swap onto it; a hold when skill 2 is not ready.
  engine::Routine ShadowEscape();
};

}  // namespace game
