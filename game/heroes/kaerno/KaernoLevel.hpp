// What the swordsman's five behaviour levels share: his reach test (designer reach and lanes) and
// the step kinds his attack scripts are written in. H is one unchained blow, B(k) a combo of k
// blows; S(n) presses skill n (turned toward the user's hero unless his dash runs: skill 1 during
// the dash asks for the whirl); S4 presses the finisher only while the user's hero is in the air;
// D dodges away; W waits up to 70 frames for the user's hero to be thrown into the air; P is the
// short pause after the dash; T closes the script and starts a fresh one. His idle would cut a
// running dash without freeing him, so nothing stands him idle before the dash has ended.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/heroes/common/SkeletonAI.hpp"

namespace engine {
class TemplateValues;
}

namespace game {

class KaernoAnim;

class KaernoLevel : public SkeletonAI {
 public:
  // How many frames the airborne wait tests.
  static constexpr int kAirborneTests = 70;

  float reach = 1.4f;      // designer: across
  int reachLanes = 1;      // designer: lanes
  float dashPause = 0.28f;  // designer: the pause P, seconds

  [[nodiscard]] bool CheckOutOfRange() const override;
  static void ReadValues(KaernoLevel& level, const engine::TemplateValues& values);

  // The driven swordsman; null when the level drives another hero.
  [[nodiscard]] KaernoAnim* Kaerno() const;
  // His skill-3 dash runs.
  [[nodiscard]] bool DashRuns() const;

 protected:
  // The skills a chain needs, looked at once when the chain is rolled.
  struct Readiness {
    bool s1, s2, s3, s4, dash;
    [[nodiscard]] bool OneTwoThree() const { return s1 && s2 && s3; }
    [[nodiscard]] bool AllFour() const { return OneTwoThree() && s4; }
    [[nodiscard]] bool Everything() const { return AllFour() && dash; }
  };
  [[nodiscard]] Readiness ReadyNow() const { return {Ready(1), Ready(2), Ready(3), Ready(4), Ready(kDash)}; }

  engine::Routine IdleWait() override;

  // --- Script steps ---
  engine::Routine H() { return Burst(0, false); }
  engine::Routine B3() { return Burst(2, true); }
  engine::Routine B2() { return Burst(1, true); }
  // Skill n when ready: lock wait, the turn toward the user's hero unless the dash runs, the press.
  engine::Routine S(int skill);
  // The finisher when ready: lock wait, the turn (unless the dash runs when `turnUnlessDash`),
  // the press only while the user's hero is still in the air.
  engine::Routine S4(bool turnUnlessDash);
  // The dash when ready: lock wait, the turn away, the press.
  engine::Routine D();
  engine::Routine W(bool& airborne) { return WaitUserAirborne(kAirborneTests, airborne); }
  engine::Routine P();
  engine::Routine T() { return EndAndRestart(); }
  // The tail of the chains that wait for the user's hero in the air: the finisher, a blow and
  // skill 1 when it is (with skill 2 before skill 1 in the finisher branch), else nothing more.
  engine::Routine AirborneChain(bool slash, bool turnUnlessDash);
  // The two chains of skills 1 to 3: H S1 H S2 H S3 S1 H, and H S1 H S3 S1 S2 H; P after their
  // skill 3 when `pause`.
  engine::Routine ChainTwoThenThree(bool pause);
  engine::Routine ChainThreeThenTwo(bool pause);
  // The opening of the first airborne chain of levels 4 and 5: H S1 H S2 H S3 S1.
  engine::Routine AirborneOpening();
  // The finisher branch: H, S1, D, then its roll; P after its skill 3 when `pause`.
  engine::Routine FinisherBranch(bool pause, bool turnUnlessDash);
  // The airborne band of levels 4 and 5, without T: B3 unless skills 1 to 4 are ready; else for
  // r2 0-7 the airborne opening, above it H S1 S2 S3 S1 (P after skill 3 when `pause`); then W
  // and, with the user's hero in the air, the airborne chain.
  engine::Routine AirborneBand(int r2, Readiness ready, bool pause, bool turnUnlessDash);
  // The bands of r2 that levels 3 to 5 share, then T: up to `twoThenThreeTop` the chain of
  // skills 2 then 3 (B3 unless skills 1 to 3 are ready), up to `threeThenTwoTop` the chain of 3
  // then 2 (else B2), above it the finisher branch, which closes without T (H unless everything
  // is ready). `pause` puts P after skill 3 in all three.
  engine::Routine SkillChainBands(int r2, Readiness ready, int twoThenThreeTop, int threeThenTwoTop, bool pause,
                                  bool turnUnlessDash);

  // --- Dodge branches ---
  // The dash slash away (skill 3) or the dash away, when ready; else nothing (`holdOtherwise`
  // false) or a hold.
  engine::Routine AwayIfReady(int skill, bool holdOtherwise);
  // The counter-dash: skill 3 at the user's hero, then skill 1 (the whirl) when both are ready.
  engine::Routine CounterDash();
};

}  // namespace game
