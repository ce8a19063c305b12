/*
 * Builds the swordsman's attack and dodge scripts out of nested routines: a chain awaits its steps
 * in order, and a step that presses a skill tests that it is ready, waits for the skill lock,
 * turns him and presses. The readiness handed to the bands only picks the chain. Each skill step
 * looks at its own skill again when its turn comes, so one that has become unavailable is skipped
 * and the chain goes on. Whether he dashes is read live from the hero's isSkill3.
 */
#include "game/heroes/kaerno/KaernoLevel.hpp"

#include "engine/core/KnownCast.hpp"
#include "engine/core/Template.hpp"
#include "game/heroes/kaerno/KaernoAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

namespace {

// Waits one frame at a time while the driven swordsman dashes.
class DashWait final : public engine::WaitCondition {
 public:
  explicit DashWait(const KaernoAnim& hero) : hero_(hero) {}
  bool Ready() override { return hero_.isSkill3; }
  bool await_ready() const noexcept { return !hero_.isSkill3; }
  void await_suspend(engine::Routine::Handle h) {
    // The engine is handed this awaiter itself. It is a temporary of the co_await expression, so
    // it lives in the suspended routine's frame until the wait is over.
    engine::detail::BeginWait(h.promise(), engine::WaitKind::Condition, 0, this, false);
  }
  void await_resume() const noexcept {}

 private:
  const KaernoAnim& hero_;
};

}  // namespace

void KaernoLevel::ReadValues(KaernoLevel& level, const engine::TemplateValues& values) {
  SkeletonAI::ReadValues(level, values);
  // A key the template leaves out keeps the value the level already has: without "reach" a fresh
  // level stays at 1.4.
  level.reach = values.Float("reach", level.reach);
  level.reachLanes = values.Int("reachLanes", level.reachLanes);
  level.dashPause = values.Float("dashPause", level.dashPause);
}

bool KaernoLevel::CheckOutOfRange() const { return OutOfReach(reach, reachLanes); }

KaernoAnim* KaernoLevel::Kaerno() const { return engine::KnownCast<KaernoAnim>(enemy); }

bool KaernoLevel::DashRuns() const {
  const KaernoAnim* hero = Kaerno();
  return hero != nullptr && hero->isSkill3;
}

Routine KaernoLevel::IdleWait() {
  if (const KaernoAnim* hero = Kaerno()) co_await DashWait(*hero);
}

Routine KaernoLevel::S(int skill) {
  if (!Ready(skill)) co_return;
  co_await WaitSkillLock();
  // Tested after the lock wait, because the dash can begin or end while the routine sleeps; an
  // answer taken earlier could turn him in mid-dash.
  if (!DashRuns()) FixScale();
  Cast(skill);
}

Routine KaernoLevel::S4(bool turnUnlessDash) {
  if (!Ready(4)) co_return;
  co_await WaitSkillLock();
  if (!turnUnlessDash || !DashRuns()) FixScale();
  // The user's hero can land during the lock wait, so the air test comes last. If he has landed,
  // or there is none, the finisher stays unpressed and the chain goes on.
  const PlayerAnim* user = UserHero();
  if (user != nullptr && user->isThrownAway) Skill4();
}

Routine KaernoLevel::D() {
  if (!Ready(kDash)) co_return;
  co_await WaitSkillLock();
  FixScale2();
  Slip();
}

Routine KaernoLevel::P() { co_await WaitSeconds{dashPause}; }

Routine KaernoLevel::AirborneChain(bool slash, bool turnUnlessDash) {
  co_await S4(turnUnlessDash);
  if (slash) {
    co_await S(2);
    co_await S(1);
    co_await H();
  } else {
    co_await H();
    co_await S(1);
  }
}

Routine KaernoLevel::ChainTwoThenThree(bool pause) {
  co_await H(); co_await S(1); co_await H(); co_await S(2); co_await H(); co_await S(3);
  if (pause) co_await P();
  co_await S(1); co_await H();
}

Routine KaernoLevel::ChainThreeThenTwo(bool pause) {
  co_await H(); co_await S(1); co_await H(); co_await S(3);
  if (pause) co_await P();
  co_await S(1); co_await S(2); co_await H();
}

Routine KaernoLevel::AirborneOpening() {
  co_await H(); co_await S(1); co_await H(); co_await S(2); co_await H(); co_await S(3); co_await S(1);
}

Routine KaernoLevel::AirborneBand(int r2, Readiness ready, bool pause, bool turnUnlessDash) {
  if (!ready.AllFour()) {
    co_await B3();
    co_return;
  }
  if (r2 <= 7) {
    co_await AirborneOpening();
  } else {
    co_await H(); co_await S(1); co_await S(2); co_await S(3);
    if (pause) co_await P();
    co_await S(1);
  }
  bool airborne = false;
  // W writes its answer into this routine's frame through the reference, which stays valid because
  // W is awaited here and not started on its own.
  co_await W(airborne);
  if (airborne) co_await AirborneChain(false, turnUnlessDash);
}

Routine KaernoLevel::SkillChainBands(int r2, Readiness ready, int twoThenThreeTop, int threeThenTwoTop,
                                     bool pause, bool turnUnlessDash) {
  // Each top belongs to its own band: with tops 39 and 69, a roll of 39 takes the first chain, 40
  // the second and 70 the finisher branch.
  if (r2 <= twoThenThreeTop) {
    if (!ready.OneTwoThree()) {
      co_await B3();
    } else {
      co_await ChainTwoThenThree(pause);
    }
  } else if (r2 <= threeThenTwoTop) {
    if (!ready.OneTwoThree()) {
      co_await B2();
    } else {
      co_await ChainThreeThenTwo(pause);
    }
  } else if (ready.Everything()) {
    co_await FinisherBranch(pause, turnUnlessDash);
    // The finisher branch has already run its own T, so returning here keeps the T below from
    // closing the script twice.
    co_return;
  } else {
    co_await H();
  }
  co_await T();
}

Routine KaernoLevel::FinisherBranch(bool pause, bool turnUnlessDash) {
  co_await H();
  co_await S(1);
  co_await D();
  bool airborne = false;
  // Rolled only after the dodge: 49 goes straight to skill 1, 50 puts skill 3 before it.
  if (Roll() <= 49) {
    co_await S(1);
    co_await W(airborne);
    if (airborne) {
      co_await AirborneChain(true, turnUnlessDash);
    } else {
      co_await S(3);
    }
  } else {
    co_await S(3);
    if (pause) co_await P();
    co_await S(1);
    co_await W(airborne);
    if (airborne) {
      co_await AirborneChain(true, turnUnlessDash);
    } else {
      co_await S(2);
      co_await S(1);
      co_await H();
    }
  }
  co_await T();
}

Routine KaernoLevel::AwayIfReady(int skill, bool holdOtherwise) {
  if (Ready(skill)) {
    co_await Dodge(skill, Turn::Away);
  } else if (holdOtherwise) {
    co_await Hold();
  }
}

Routine KaernoLevel::CounterDash() {
  // Both skills are tested before anything is touched, so a missing one leaves his movement and
  // the avoid flags as they were.
  if (!Ready(1) || !Ready(3)) co_return;
  movedAvoid = true;
  StopForDodge();
  co_await WaitSkillLock();
  isOnAvoid = true;
  FixScale2();
  // Readiness may have changed during the lock wait. Each press has its own test, so skill 1 can
  // still follow when skill 3 has dropped out.
  if (Ready(3)) {
    co_await WaitSkillLock();
    FixScale();
    Skill3();
  }
  if (Ready(1)) {
    co_await WaitSkillLock();
    FixScale();
    Skill1();
  }
  co_await WaitSkillLock();
  // The flag covers both presses and the lock wait after them; only then does he move again.
  isOnAvoid = false;
  StartMove();
}

}  // namespace game
