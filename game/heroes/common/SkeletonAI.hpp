// The shape every ordinary behaviour level shares. A life runs the opening lock and an opener
// at once; the opener hands over to the attack script; from then on the attack script and the
// move phase take turns (the script leaves through its out-of-range exit, the move phase hands
// back as soon as the user's hero is in reach, each starts itself over at its end); from level
// 2 up a skill of the user's hero may set off a dodge reaction at any time.
//
// A level supplies only what is its own: its reach test (CheckOutOfRange, the shot range and one
// lane for the ranged heroes), its opener choice (StartOpener), its attack script (AutoAttack,
// written from the step kinds below) and its dodge reaction (AvoidSkill, from the branch kinds
// below). At most one move phase and one attack script run through the handles; openers and
// dodge reactions run untracked.
#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/HeroAI.hpp"

namespace engine {
class TemplateValues;
}

namespace game {

class SkeletonAI : public HeroAI {
 public:
  // Which way a skill step turns the driven hero before its gate.
  enum class Turn { Toward, Away, None };
  // The skill number of the dash in the steps below.
  static constexpr int kDash = 0;
  // How long a hold blocks further dodge reactions, in scaled seconds.
  static constexpr float kHoldSeconds = 2.8f;
  // How many frames the waiting opener tests for reach before it walks in.
  static constexpr int kWaitingOpenerTests = 560;
  // The x a move phase walks toward when the user's hero stands at exactly the same x.
  static constexpr float kSameXDirection = 7;
  // Where a walk to a point ends: within this of it.
  static constexpr float kArrived = 0.1f;

  bool isAttack = false;  // the move phase has handed over to the attack script
  engine::RoutineHandle moveCoroutine;
  engine::RoutineHandle attackCoroutine;
  float minTimeWaitMove = 0;  // designer; seconds
  float maxTimeWaitMove = 0;  // designer; seconds
  bool movedAvoid = false;    // a dodge stopped the level's routines this life
  bool meleePlayer = false;   // the user's hero is a melee hero

  void OnSpawn() override;
  // The dodge trigger, from level 2 up.
  void Update() override;

  // Openers: straight, wavy and waiting.
  engine::Routine MoveFirst();
  engine::Routine MoveFirst2();
  engine::Routine MoveFirst3();
  // True when the user's hero is out of reach. Ranged heroes: the shot range, one lane.
  [[nodiscard]] virtual bool CheckOutOfRange() const;
  void StartMove();
  void StopMove() override;
  // The move phase StartMove starts; a hero whose move phase is its own supplies it.
  virtual engine::Routine KeepDistanceToPlayer();
  // Starts the attack script unless one runs: a finished script left in the handle (one that
  // ended without stopping itself) does not keep a new one from starting.
  void StartAttack();
  void StopAttack() override;
  virtual engine::Routine AutoAttack() = 0;
  // The dodge reaction; a level that dodges supplies it.
  virtual engine::Routine AvoidSkill();

  // Reads the designer values of a level: the walk-burst and pause bounds.
  static void ReadValues(SkeletonAI& level, const engine::TemplateValues& values);

 protected:
  // Set by the levels that react to the user's skills.
  bool dodges = false;

  // Starts the level's opener; level 1's is always the straight one.
  virtual void StartOpener();
  // The move phase's first step, before its first frame wait (a level that counts its own
  // attack calls clears the count here).
  virtual void OnMovePhaseStart() {}
  // What a move phase whose walk ended out of reach waits on before its pause: by default the
  // attack lock.
  virtual engine::Routine MovePhaseLockWait();
  // What a level waits out before it stands its hero idle (the closing step, the walk-away and
  // the move phase's pause): by default nothing. A hero whose action would be cut by its idle
  // clip without freeing it (a dash that leaves its skills unlocked) waits for that action here.
  virtual engine::Routine IdleWait() { co_return; }
  // How the straight and the wavy opener hand over once the user's hero is in reach, and how
  // the waiting opener does: by default both start the attack script.
  virtual void OpenerHandOver() { StartAttack(); }
  virtual void WaitingOpenerHandOver() { StartAttack(); }
  // Which attack script the move phase starts once the user's hero is in reach: by default the
  // one that runs now (StartScript); a level may pick another by what its opener chose.
  virtual void MovePhaseHandOver() { StartScript(); }

  // --- Attack-script steps ---
  // Attacks once a frame while the driven hero's attack count is at most k, setting its combo
  // flag with `combo`; leaves through the level's exit (ScriptExit) when the user's hero gets
  // away, or through the plain one with `plainExit`.
  engine::Routine Burst(int k, bool combo, bool plainExit = false);
  // Pause, hand over to the move phase, end the script.
  engine::Routine OutOfRangeExit();
  // The exit a burst takes; a level whose exit waits or stands first supplies its own.
  virtual engine::Routine ScriptExit() { return OutOfRangeExit(); }
  // The attack script that runs now, as the exits, the restarts and the move phase's hand-over
  // stop and start it: a level with several scripts picks the one of its current kind.
  virtual void StopScript() { StopAttack(); }
  virtual void StartScript() { StartAttack(); }
  // Lock wait on the skill lock, the turn, then the gate of the skill (kDash: the dash).
  engine::Routine SkillStep(int skill, Turn turn);
  // The same, only if the skill's availability flag is set when the script gets here.
  engine::Routine SkillStepIfReady(int skill, Turn turn);
  // Lock wait, then `steps` walk steps straight away from the user's hero.
  engine::Routine Retreat(int steps);
  // Lock wait, idle, pause, and a fresh attack script from its first step.
  engine::Routine EndAndRestart();
  // Tests on up to `tests` consecutive frames, the first at once, whether the user's hero is in
  // the air (thrown away); `airborne` tells whether it was. After the last failed test it waits
  // its frame too.
  engine::Routine WaitUserAirborne(int tests, bool& airborne);
  // The point `d` behind the user's hero (the side it turns its back to) or, with `inFront`, in
  // front of it; the hero's own position while there is no user's hero.
  [[nodiscard]] engine::Vector3 PointBehind(float d, bool inFront = false) const;
  // Walks to the point `d1` behind (or in front of) the user's hero, taken afresh each frame,
  // until within kArrived of it; the first frame tests the point at `d0`. With `untilAvoid` a
  // running reaction ends it too. It ends, as if the hero had arrived, at the field's side
  // margin or after `maxFrames`, so a point that cannot be reached never holds the hero.
  engine::Routine WalkToPoint(float d0, float d1, bool inFront, bool untilAvoid, int maxFrames);
  // The point with its x kept inside the field's side margins (kArrived inside them), where a
  // walk step goes on toward it rather than turning to the user's hero.
  [[nodiscard]] engine::Vector3 WithinSideMargins(engine::Vector3 p) const;

  // --- Dodge branches ---
  // What a branch that takes over stops first: the attack script and the move phase.
  virtual void StopForDodge() {
    StopAttack();
    StopMove();
  }
  engine::Routine DashAway();
  engine::Routine SkillAway(int skill);
  engine::Routine SkillAtUserHero(int skill);
  // With `stopsRoutines` false the running script and move phase are left to end by themselves.
  engine::Routine WalkAway(bool waitOnSkillLock, bool stopsRoutines = true);
  engine::Routine Hold();
  // The dash or skill away, or a hold when its availability flag is clear.
  engine::Routine DashAwayOrHold();
  engine::Routine SkillAwayOrHold(int skill);
  // One roll: below dashBelow the dash away, below skillBelow the skill away, else a hold (each
  // away branch a hold when its availability flag is clear).
  engine::Routine DodgeByRoll(int dashBelow, int skillBelow, int skill);
  // A branch through skill `skill` (kDash: the dash): stops (unless `stopsRoutines` is false),
  // lock wait, the turn, the cast, lock wait, a turn toward the user's hero when `faceAfter`,
  // then the move phase.
  engine::Routine Dodge(int skill, Turn turn, bool faceAfter = false, bool stopsRoutines = true);

  // The availability flag of a skill (kDash: hasSlip); false without a driven hero.
  [[nodiscard]] bool Ready(int skill) const;
  // The base's gate of a skill (kDash: the dash gate).
  void Cast(int skill);
  // A walk-burst length in frames, never below one.
  [[nodiscard]] int BurstLength() const;
  // A pause drawn from the level's bounds.
  [[nodiscard]] float Pause() const;
  // The move phase has found the user's hero in reach: it hands over to the attack script.
  void HandOverToAttack();

 private:
  void TurnFor(Turn turn);
};

}  // namespace game
