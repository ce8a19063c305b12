// What every hero controller shares: idle, walk, knock-back, death and stun reactions, the combo
// counter and its "call" chain, the basic hit's damage rule, the shape of a skill press, the
// completion dispatcher, the three-stage dash and the death fade. A hero controller derives
// MeleeHeroAnim (MeleeHeroAnim.hpp: HeroAnim<MeleePlayer> with the melee weapons) or
// RangeHeroAnim (the alias below) and answers the few
// questions the shared routines ask of it: its combo clips and sounds, what its basic hit does,
// and which of its own clips the dispatcher must treat specially.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/animation/AnimationState.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/MeleePlayer.hpp"
#include "game/combat/RangePlayer.hpp"

namespace game {

// How a skill press reaches the computer heroes that dodge.
enum class UseMark { None, EitherSide, UserHeroOnly };

// The shape of one skill press; each controller fills one per skill.
struct SkillPress {
  const std::string* clip = nullptr;  // played once on the main track; none: nothing plays
  bool refusedWhileTied = false;      // a tied hero neither uses it nor starts its cooldown
  bool cooldownAtPress = true;        // else the skill's own event starts it
  UseMark mark = UseMark::None;       // the half-second "a skill was used" mark
  bool hidesBody = false;             // the hurtbox goes off until the clip completes
  float speedFactor = 0;              // 0: the state's speed; else timeScaleAnim x this
  bool loop = false;                  // the clip loops until something replaces it
  bool setupPose = false;             // the figure is put into its setup pose first
};

template <class Base>
class HeroAnim : public Base {
  static_assert(std::is_base_of_v<PlayerAnim, Base>, "a hero controller stands on the hero base");

 public:
  // Rules every hero obeys.
  static constexpr float kDieWaitSeconds = 0.22f;
  static constexpr int kDieFadeRounds = 3;
  static constexpr std::array<float, 8> kDieFadeAlphas{0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  static constexpr int kSlipSteps = 7;
  static constexpr float kFastClipFactor = 1.4f;
  static constexpr float kFuryfangFactor = 2.2f;
  static constexpr int kFuryfangHits = 3;

  // The running dash mover (the archer stops it when it dies; every hero may).
  engine::RoutineHandle slipcoroutine;

  // Virtual operations, in slot order.
  void OnSpawn() override;
  void Idle() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void OnEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  void Attack() override;
  void Die() override;
  void Move() override;
  void KnockBack() override;
  void Tied(float time) override;
  void Slip() override;
  void Stun(float time) override;

  // The clip on the main track at one moment: what a routine started for a clip holds on to.
  struct MainClip {
    const engine::TrackEntry* entry = nullptr;
    uint64_t generation = 0;
  };
  [[nodiscard]] MainClip CurrentMainClip() const;
  // True while `clip` is still the main track's clip: no other clip has replaced it.
  [[nodiscard]] bool StillPlays(const MainClip& clip) const;

  // The shared non-virtual steps.
  void Slip_2();
  void Slip_3();
  engine::Routine OnSlip(MainClip dash);
  void StartStun(float time);
  void StopStun();
  engine::Routine OnStun(float time);
  engine::Routine DieEffect();

  // The basic hit's amount from `amount` (the hero's `damage` unless its hit has its own base):
  // boosted while Furyfang is on, which lasts three basic hits per switch-on.
  [[nodiscard]] int BasicHitDamage(int amount) { return BasicHitDamage(static_cast<float>(amount)); }
  // The same from an amount not yet whole (a heavier shot's share of `damage`): rounded once,
  // after the boost.
  [[nodiscard]] int BasicHitDamage(float amount);
  [[nodiscard]] int BasicHitDamage() { return BasicHitDamage(this->damage); }
  // Readies a weapon or projectile for a basic hit: the BloodScent flag, the attacker where the
  // hero's hit names one, and the amount (see BasicHitDamage), which the caller deals or loads.
  template <class Weapon, class Amount>
  [[nodiscard]] int ArmBasicHit(Weapon& weapon, bool setsAttacker, Amount amount) {
    weapon.isBloodScent = this->isBloodScent;
    if (setsAttacker) weapon.player = this;
    return BasicHitDamage(amount);
  }

  // Adds a share `rate` of the hero's speed and walk speed for `seconds` of scaled time, then
  // takes exactly that off again, so bursts that overlap each undo only what they added. Run it
  // on the hero, so that it ends whole even once what granted it is gone.
  engine::Routine AddSpeed(float rate, float seconds);

  // The attack number (1 to N) of a clip name; 0 when it is none of the basic attack clips.
  [[nodiscard]] int AttackNumber(const std::string& clip) const;
  // The side layer of what the hero spawns: the user's weapons or the computer's.
  [[nodiscard]] int SideLayer() const;
  // A hero sound: full volume, from its start, once.
  static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);

 protected:
  // The common steps of a press of skill `skill` (1 to 4), after the base's empty operation.
  // False when it was refused (dead, or tied for a skill that a tie refuses).
  bool PressSkill(int skill, const SkillPress& press);
  // Plays a clip on a track: clears the track, then sets it. Null when the clip is missing.
  // A skill clip that hid the hurtbox and is replaced on the main track gives it back.
  engine::TrackEntry* Play(int track, const std::string& clip, bool loop);
  // Plays `move` looping on the main track at the hero's walk speed (`moveSpeed`), which goes
  // on the clip's own entry: the state's time scale belongs to the slows, which take from it
  // and give back to it.
  engine::TrackEntry* PlayWalk();
  // A skill's mover: moves the hero by `perFrame` each frame for as long as `clip` stays on the
  // main track, and returns once another clip has replaced it (its own end event stops it
  // sooner by stopping the routine that awaits it).
  engine::Routine MoveWithClip(MainClip clip, engine::Vector3 perFrame);
  // Unlocks the hero and returns it to idle, unless a throw, a stun or its death holds it.
  void DefaultComplete();

  // What each controller tells the shared routines.
  [[nodiscard]] virtual int ComboLength() const = 0;
  [[nodiscard]] virtual const std::string& AttackClip(int number) const = 0;  // 1 to ComboLength()
  [[nodiscard]] virtual const std::shared_ptr<engine::AudioClip>* AttackAudio(int /*number*/) const {
    return nullptr;
  }
  // The "attack" event of basic clip `number`: the hero deals or launches its hit.
  virtual void BasicHit(int /*number*/) {}
  // An event of any clip that is not a basic attack clip (the skills' "attack", "move", ...).
  virtual void OnClipEvent(engine::TrackEntry& /*trackEntry*/, const engine::EventData& /*e*/) {}
  // A clip that loops as an overlay over the current action; its completion changes nothing.
  [[nodiscard]] virtual bool IsOverlayClip(const std::string& /*clip*/) const { return false; }
  // A skill clip that switched the hurtbox off: it comes back on when the clip completes.
  [[nodiscard]] virtual bool HidesBody(const std::string& /*clip*/) const { return false; }
  // A stage clip of a multi-stage skill: starts its next stage and returns true.
  virtual bool NextStage(const std::string& /*clip*/) { return false; }
  // What cuts a running dash short.
  [[nodiscard]] virtual bool DashInterrupted() const;
  // Several heroes reset the skeleton to its setup pose at the first and last dash stage.
  [[nodiscard]] virtual bool PoseResetOnDash() const { return false; }
  // Which of the shared actions put the figure into its setup pose first (the stun, the push and
  // the death always do). By default every idle and, where PoseResetOnDash says so, the first
  // and last dash stage; a hero whose order differs answers its own.
  struct SetupPoses {
    bool idle = true;
    bool move = false;
    bool attack = false;   // each swing of the combo
    bool stunEnd = false;  // the stun's end, before its idle
    bool dash1 = false, dash2 = false, dash3 = false;
  };
  [[nodiscard]] virtual SetupPoses Poses() const {
    return {.dash1 = PoseResetOnDash(), .dash3 = PoseResetOnDash()};
  }
  // A hero whose attack stays locked past the end of its actions (a reload) until its own timer
  // frees it.
  [[nodiscard]] virtual bool HoldsAttackLock() const { return false; }
  // How much harder a basic hit strikes while Furyfang is on; the heavier blades hit harder.
  [[nodiscard]] virtual float FuryfangFactor() const { return kFuryfangFactor; }
  // A hero with a second set of clips (twins it plays while its ultimate or a buff runs): the
  // clip to play now for the plain name `clip` (every clip `Play` starts goes through it, so the
  // twin is chosen when the clip starts), and the plain name of a clip it played, so that the
  // shared routines and the completions recognise either form. Both give the name back
  // unchanged by default.
  [[nodiscard]] virtual const std::string& ClipNow(const std::string& clip) const { return clip; }
  [[nodiscard]] virtual const std::string& PlainClip(const std::string& clip) const { return clip; }

 private:
  void LockAll();
  void SetupPose();
  // A skill that hid the hurtbox and is cut short (stun, knock-back, tie) shows it again, so the
  // hero never stays untargetable; only its death keeps it hidden.
  void ShowHiddenBody();

  bool bodyHiddenBySkill_ = false;
};

using RangeHeroAnim = HeroAnim<RangePlayer>;

extern template class HeroAnim<MeleePlayer>;
extern template class HeroAnim<RangePlayer>;

}  // namespace game
