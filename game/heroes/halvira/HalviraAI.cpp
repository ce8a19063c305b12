/*
 * Plays the shield hero's attack scripts as coroutines that await skill steps and hit loops one
 * after another, with random rolls choosing the branches, the openers and the reactions. Levels 1
 * and 2 end by handing back to the move phase, levels 3 to 5 by starting a fresh attack script.
 * The hit loops share the hero's attackCount, so what an earlier step left there decides how much
 * a later loop still does.
 */
#include "game/heroes/halvira/HalviraAI.hpp"

#include <array>
#include <cstddef>

#include "game/combat/PlayerAnim.hpp"

namespace game {

using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;

// --- Level 1 -----------------------------------------------------------------------------------

Routine HalviraAI::AutoAttack() {
  co_await HitLoop(1, false);
  co_await SkillStepIfReady(1, Turn::Toward);
  co_await WaitAttackLock();
  // This second hit needs her count to be back below 1; if it still stands at 1, the loop returns
  // without attacking.
  co_await HitLoop(1, false);
  co_await HandBack();
}

// --- Level 2 -----------------------------------------------------------------------------------

void HalviraAI2::StartOpener() { StartRoutine(Roll() >= 55 ? MoveFirst2() : MoveFirst()); }

Routine HalviraAI2::AutoAttack() {
  co_await SkillStepIfReady(2, Turn::None);
  co_await SkillStepIfReady(1, Turn::Toward);
  // After a whole combo the second pass ends at once: her count still stands at 3.
  co_await HitLoop(3, true);
  co_await HitLoop(3, true);
  co_await HandBack();
}

// This is a plain function, not a coroutine: the roll is made at the call and the chosen routine
// is passed on. A roll of 58 walks away, 59 holds.
Routine HalviraAI2::AvoidSkill() {
  if (Roll() <= 58) return WalkAway(true);
  return Hold();
}

// --- Level 3 -----------------------------------------------------------------------------------

void HalviraAI3::StartOpener() {
  // The roll is kept because it is compared twice; a new roll for the second test would shift the
  // shares. Here 29 gives MoveFirst, 30 to 69 MoveFirst2, and 70 or more MoveFirst3.
  const int r = Roll();
  StartRoutine(r < 30 ? MoveFirst() : r < 70 ? MoveFirst2() : MoveFirst3());
}

Routine HalviraAI3::AutoAttack() {
  // The first roll decides whether skill 1 or skill 3 leads, and a second, separate roll decides
  // on the single hit. Rolls of 64 and 50 give skill 3, a hit, skill 2, skill 1 and the two-hit
  // combo.
  if (Roll() >= 65) {
    co_await SkillStepIfReady(1, Turn::Toward);
    if (Roll() <= 49) co_await HitLoop(1, false);
    co_await SkillStepIfReady(2, Turn::None);
    co_await SkillStepIfReady(3, Turn::Toward);
    co_await HitLoop(2, true);
  } else {
    co_await SkillStepIfReady(3, Turn::Toward);
    if (Roll() >= 50) co_await HitLoop(1, false);
    co_await SkillStepIfReady(2, Turn::None);
    co_await SkillStepIfReady(1, Turn::Toward);
    co_await HitLoop(2, true);
  }
  co_await WalkBehind();
  co_await EndAndRestart();
}

Routine HalviraAI3::AvoidSkill() {
  const int r = Roll();
  if (r < 30) return WalkAway(true);
  // When the chosen skill is not ready this branch does nothing; it does not fall through to the
  // dash.
  if (r < 70) return AwayIfReady(1);
  return AwayIfReady(kDash);
}

// --- Level 4 -----------------------------------------------------------------------------------

void HalviraAI4::StartOpener() {
  const int r = Roll();
  StartRoutine(r < 30 ? MoveFirst() : r < 70 ? MoveFirst2() : MoveFirst3());
}

Routine HalviraAI4::ClosingCombo() {
  while (enemy != nullptr && enemy->attackCount < 2) {
    if (CheckOutOfRange()) {
      StartMove();
      // The stopped script still runs to its next wait, so the break leads to the pause below and
      // the script ends there without reaching StartAttack.
      StopAttack();
      break;
    }
    Attack();
    enemy->isAttack = true;
    co_await NextFrame{};
  }
  co_await WaitSeconds{Pause()};
  // No wait may come between these two calls: the script has just stopped itself and would not
  // wake again to start the new one.
  StopAttack();
  StartAttack();
}

Routine HalviraAI4::ClosingHit() {
  while (enemy != nullptr && enemy->attackCount <= 0) {
    if (CheckOutOfRange()) {
      // Unlike ClosingCombo, the pause comes before the move phase starts, not after.
      co_await WaitSeconds{Pause()};
      StartMove();
      StopAttack();
      break;
    }
    Attack();
    co_await NextFrame{};
  }
  co_await WaitSeconds{Pause()};
  StopAttack();
  StartAttack();
}

Routine HalviraAI4::AutoAttack() {
  // A first roll below 55 leads with skill 3 and closes with the combo; otherwise skill 1 leads
  // and a single hit closes.
  if (Roll() < 55) {
    co_await SkillStepIfReady(3, Turn::Toward);
    if (Roll() >= 50) {
      co_await WalkBehind();
      co_await SkillStepIfReady(2, Turn::None);
      co_await SkillStepIfReady(1, Turn::Toward);
      co_await SkillStepIfReady(4, Turn::None);
    } else {
      co_await HitLoop(1, false);
      co_await SkillStepIfReady(4, Turn::Toward);
      co_await HitLoop(1, false);
      co_await SkillStepIfReady(2, Turn::None);
      co_await SkillStepIfReady(1, Turn::Toward);
    }
    co_await ClosingCombo();
    // Without this return the script would go on into the other branch's steps.
    co_return;
  }
  co_await SkillStepIfReady(1, Turn::Toward);
  if (Roll() >= 50) {
    co_await SkillStepIfReady(2, Turn::None);
    co_await SkillStepIfReady(3, Turn::Toward);
    // Skill 2 is tried again after skill 3, which matters only if it is ready by then, for example
    // when the first try came too early.
    co_await SkillStepIfReady(2, Turn::None);
  } else {
    co_await HitLoop(1, false);
    co_await SkillStepIfReady(4, Turn::Toward);
    co_await HitLoop(1, false);
    co_await SkillStepIfReady(2, Turn::None);
    co_await SkillStepIfReady(3, Turn::Toward);
  }
  co_await ClosingHit();
}

Routine HalviraAI4::AvoidSkill() {
  const int r = Roll();
  if (r < 40) return AwayIfReady(1);
  if (r < 75) return AwayIfReady(kDash);
  return Hold();
}

// --- Level 5 -----------------------------------------------------------------------------------

namespace {

using Step = HalviraAI5::Step;

// What each script needs ready when it is chosen, and its steps; index 0 is the fallback.
struct Script {
  // Only skill 4 and the dash need flags, because ScriptReady asks for skills 1 to 3 in any case.
  bool needsSkill4;
  bool needsDash;
  // The unused places of the array are zero, which is Step::S1, so this count is what keeps a
  // short script from running extra shield dashes.
  std::size_t length;
  std::array<Step, 8> steps;
};

// A script's number is its row here, and ScriptFor and AutoAttackFirst return these numbers, so
// reordering rows changes what they choose.
const std::array<Script, 8>& Scripts() {
  static constexpr std::array<Script, 8> kScripts{{
      {false, false, 1, {Step::H3}},
      {true, true, 8, {Step::S2, Step::S3, Step::FarDash, Step::H1, Step::S1, Step::H2, Step::S4, Step::H1}},
      {true, false, 7, {Step::S2, Step::S1, Step::H1, Step::S4, Step::H1, Step::S3, Step::H1}},
      {true, true, 7, {Step::S2, Step::S3, Step::FarDash, Step::H1, Step::S1, Step::S4, Step::H1}},
      {false, false, 5, {Step::S2, Step::S3, Step::H1, Step::S1, Step::H1}},
      {false, false, 5, {Step::S2, Step::S1, Step::H1, Step::S3, Step::H2}},
      {false, true, 6, {Step::S2, Step::S3, Step::H1, Step::Dash, Step::S1, Step::H1}},
      {false, true, 7, {Step::S2, Step::S1, Step::H1, Step::Dash, Step::H1, Step::S3, Step::H1}},
  }};
  return kScripts;
}

// The second roll's script, by the user's hero's kind.
int ScriptFor(int b, bool melee) {
  // The limits must stay in rising order, as each test relies on the ones before it. A roll of 40
  // gives script 4 against a melee hero and 3 against a ranged one. Ranged heroes never get 2, 5
  // or 7 here; those are the ones AutoAttackFirst uses.
  if (b < 12) return 1;
  if (b < 27) return melee ? 2 : 1;
  if (b < 35) return melee ? 3 : 1;
  if (b < 40) return melee ? 4 : 1;
  if (b < 55) return melee ? 4 : 3;
  if (b < 60) return melee ? 5 : 3;
  if (b < 75) return melee ? 5 : 4;
  if (b < 85) return melee ? 6 : 4;
  if (b < 90) return 6;
  return melee ? 7 : 6;
}

}  // namespace

void HalviraAI5::StartOpener() {
  const int r = Roll();
  // The limit moves only the border between the last two openers: a roll of 82 gives MoveFirst3
  // against a melee hero but MoveFirst2 against a ranged one.
  const int wavy = meleePlayer ? 80 : 85;
  StartRoutine(r < 70 ? MoveFirst() : r < wavy ? MoveFirst2() : MoveFirst3());
}

void HalviraAI5::OpenerHandOver() {
  if (meleePlayer) {
    StartAttack();
  } else {
    StartRoutine(AutoAttackFirst());
  }
}

bool HalviraAI5::ScriptReady(int script) const {
  // The range test comes before the cast and the lookup, so a negative number never becomes a huge
  // index. Script 0 also yields false, which RunScript turns back into 0.
  if (script < 1 || script >= static_cast<int>(Scripts().size())) return false;
  const Script& s = Scripts()[static_cast<std::size_t>(script)];
  return Ready(1) && Ready(2) && Ready(3) && (!s.needsSkill4 || Ready(4)) && (!s.needsDash || Ready(kDash));
}

Routine HalviraAI5::RunStep(Step step) {
  switch (step) {
    case Step::S1: co_await SkillStepIfReady(1, Turn::Toward); break;
    case Step::S2: co_await SkillStepIfReady(2, Turn::None); break;
    case Step::S3: co_await SkillStepIfReady(3, Turn::Toward); break;
    case Step::S4: co_await SkillStepIfReady(4, Turn::None); break;
    case Step::Dash: co_await SkillStepIfReady(kDash, Turn::Toward); break;
    case Step::FarDash:
      // Within far reach and on her lanes this step ends at once, and the script goes straight on.
      if (CheckOutOfRange2()) co_await SkillStepIfReady(kDash, Turn::Toward);
      break;
    case Step::H1: co_await HitLoop(1, false); break;
    case Step::H2: co_await HitLoop(2, true); break;
    case Step::H3: co_await HitLoop(3, true); break;
  }
}

Routine HalviraAI5::RunScript(int script) {
  if (!ScriptReady(script)) script = 0;
  // The reference stays valid across the waits because the table is static.
  const Script& steps = Scripts()[static_cast<std::size_t>(script)];
  for (std::size_t i = 0; i < steps.length; ++i) co_await RunStep(steps.steps[i]);
  co_await WaitSeconds{Pause()};
  StopAttack();
  StartAttack();
}

// With rolls of 54 and 60 a ranged hero gets script 4 and a melee one script 5; if a skill it
// needs is not ready, RunScript falls back to the three hits.
Routine HalviraAI5::AutoAttack() {
  // A first roll above 54 gives the three hits whatever is ready.
  const int script = Roll() > 54 ? 0 : ScriptFor(Roll(), meleePlayer);
  co_await RunScript(script);
}

Routine HalviraAI5::AutoAttackFirst() {
  const int e = Roll();
  co_await RunScript(e < 50 ? 2 : e < 85 ? 5 : 7);
}

Routine HalviraAI5::AvoidSkill() {
  const int r = Roll();
  if (r < 20) return AwayIfReady(1);
  if (r < 35) return AwayIfReady(kDash);
  return Hold();
}

}  // namespace game
