#include "game/heroes/merrith/MerrithAI5.hpp"

namespace game {

using engine::Routine;

namespace {

constexpr auto kToward = SkeletonAI::Turn::Toward;
constexpr auto kAway = SkeletonAI::Turn::Away;
constexpr auto kNone = SkeletonAI::Turn::None;

enum class Opener { Straight, Wavy, Waiting };

// The spawn roll's table: against which kind of user's hero, the rolls below `below`, the
// opener's form and the kind of script it feeds.
struct OpenerRow {
  bool melee;
  int below;
  Opener form;
  int type;
};
constexpr OpenerRow kOpeners[] = {
    {true, 30, Opener::Straight, 1},   // MoveFirst
    {true, 70, Opener::Wavy, 1},       // MoveFirst2
    {true, 100, Opener::Waiting, 2},   // MoveFirst3, then MoveFirst4
    {false, 50, Opener::Straight, 3},  // MoveFirst5
    {false, 80, Opener::Wavy, 3},      // MoveFirst6
    {false, 100, Opener::Waiting, 4},  // MoveFirst7, then MoveFirst8
};

}  // namespace

// --- Life --------------------------------------------------------------------------------------

void MerrithAI5::OnSpawn() {
  // The previous life's scripts ended when the hero went back to its pool.
  attackCoroutine2 = {};
  attackCoroutine3 = {};
  attackCoroutine4 = {};
  MerrithLevel::OnSpawn();
}

void MerrithAI5::StartOpener() {
  const int r = Roll();
  for (const OpenerRow& row : kOpeners) {
    if (row.melee != meleePlayer || r >= row.below) continue;
    // The kind is the opener's from the start, so a dodge before any script has run resumes
    // with it rather than with the last life's kind or none.
    attackType = row.type;
    switch (row.form) {
      case Opener::Straight: StartRoutine(MoveFirst()); break;
      case Opener::Wavy: StartRoutine(MoveFirst2()); break;
      case Opener::Waiting: StartRoutine(MoveFirst3()); break;
    }
    return;
  }
}

// --- Scripts and their handles -----------------------------------------------------------------

void MerrithAI5::StartScriptOf(engine::RoutineHandle& handle, Routine (MerrithAI5::*script)()) {
  if (!handle.Running()) StartRoutine((this->*script)(), handle);
}

void MerrithAI5::StopScriptOf(engine::RoutineHandle& handle) {
  if (handle.Empty()) return;
  StopRoutine(handle);
  handle = {};
}

void MerrithAI5::StartAttack2() { StartScriptOf(attackCoroutine2, &MerrithAI5::AutoAttack2); }
void MerrithAI5::StartAttack3() { StartScriptOf(attackCoroutine3, &MerrithAI5::AutoAttack3); }
void MerrithAI5::StartAttack4() { StartScriptOf(attackCoroutine4, &MerrithAI5::AutoAttack4); }
void MerrithAI5::StopAttack2() { StopScriptOf(attackCoroutine2); }
void MerrithAI5::StopAttack3() { StopScriptOf(attackCoroutine3); }
void MerrithAI5::StopAttack4() { StopScriptOf(attackCoroutine4); }

void MerrithAI5::StartScript() {
  switch (attackType) {
    case 1: StartAttack(); break;
    case 2: StartAttack2(); break;
    case 3: StartAttack3(); break;
    case 4: StartAttack4(); break;
    default: break;
  }
}

void MerrithAI5::StopScript() {
  switch (attackType) {
    case 1: StopAttack(); break;
    case 2: StopAttack2(); break;
    case 3: StopAttack3(); break;
    case 4: StopAttack4(); break;
    default: break;
  }
}

void MerrithAI5::StopForDodge() {
  // Whichever script runs; at most one does.
  StopAttack();
  StopAttack2();
  StopAttack3();
  StopAttack4();
  StopMove();
}

// Script 1: a shot, the first ready of skills 1 to 3, a walk back.
Routine MerrithAI5::AutoAttack() {
  attackType = 1;
  co_await Burst(0, false);
  for (int skill = 1; skill <= 3; ++skill) {
    if (!Ready(skill)) continue;
    co_await SkillStep(skill, kToward);
    break;
  }
  co_await Retreat(kRetreatSteps);
  co_await EndAndRestart();
}

// Script 2: twice the invisibility toward the user's hero, an advance, a shot, skills 3 and 1, a
// walk back; then the ultimate, a shot, a walk back and skill 3.
Routine MerrithAI5::AutoAttack2() {
  attackType = 2;
  for (int cycle = 0; cycle < kScriptCycles; ++cycle) {
    co_await SkillStepIfReady(2, kToward);
    co_await Advance(kAdvanceFrames);
    co_await Burst(0, false);
    co_await SkillStepIfReady(3, kToward);
    co_await SkillStepTowardBelow(1, 40);
    co_await Retreat(kRetreatSteps);
  }
  co_await SkillStepIfReady(4, kNone);
  co_await Burst(0, false);
  co_await Retreat(kRetreatSteps);
  co_await SkillStepIfReady(3, kToward);
  co_await EndAndRestart();
}

// Script 3: the ultimate, skills 3 and 1, a shot.
Routine MerrithAI5::AutoAttack3() {
  attackType = 3;
  co_await SkillStepIfReady(4, kNone);
  co_await SkillStepIfReady(3, kToward);
  co_await SkillStepIfReady(1, kToward);
  co_await Burst(0, false);
  co_await EndAndRestart();
}

// Script 4: the invisibility turned away, an advance, skills 3 and 1, a shot.
Routine MerrithAI5::AutoAttack4() {
  attackType = 4;
  co_await SkillStepIfReady(2, kAway);
  co_await Advance(kAdvanceFrames);
  co_await SkillStepIfReady(3, kToward);
  co_await SkillStepIfReady(1, kToward);
  co_await Burst(0, false);
  co_await EndAndRestart();
}

// --- Dodge -------------------------------------------------------------------------------------

Routine MerrithAI5::AvoidSkill() {
  const int r = Roll();
  if (r < 20) return Ready(kDash) ? Dodge(kDash, kAway) : Hold();
  if (r < 50) return Ready(1) ? Dodge(1, kAway) : Hold();
  if (r < 85) return Ready(3) ? Dodge(3, kToward) : Hold();
  return Hold();
}

}  // namespace game
