// Oskav, the blade master: a three-swing combo, an untargetable strike (skill 1), a healing
// meditation that also takes damage off (skill 2; a second press ends it with its closing clip),
// up to five strikes in one clip (skill 3) and a timed buff that raises his speed and damage
// (skill 4). While the buff runs every clip he starts is taken from his second set, the "_ULT"
// twins; both forms of every clip are recognised whichever one plays.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/MeleeHeroAnim.hpp"

namespace engine {
class Collider2D;
}

namespace game {

class Wardsoul;

class OskavAnim final : public MeleeHeroAnim {
 public:
  // His weapon slots: the blade (basic hits and skill 3) and the skill-1 strike.
  static constexpr std::size_t kBladeSlot = 0;
  static constexpr std::size_t kStrikeSlot = 1;
  static constexpr std::size_t kSlots = 2;
  // Every hit lands one frame after its slot's hit box was seen on.
  static constexpr int kHitDelay = 1;
  // Skill 3 strikes at most this many times, once per window of the blade's box.
  static constexpr int kSkill3Strikes = 5;
  // A full meditation heals this many times, each time this share of his maxHP.
  static constexpr int kMeditationHeals = 7;
  static constexpr float kMeditationHealRate = 0.01f;
  // The buff raises his speed by this share of what it is at the press.
  static constexpr float kBuffSpeedRate = 0.3f;

  // Clip names (designer): the plain set and the twins the buff plays.
  std::string skill1, skill2_1, skill2_2, skill2_3, skill3, skill4;
  std::string idle_ULT, move_ULT, attack1_ULT, attack2_ULT, attack3_ULT;
  std::string skill1_ULT, skill2_1_ULT, skill2_2_ULT, skill2_3_ULT, skill3_ULT;
  std::string knock_back_ULT, stun_ULT, die_ULT, slip1_ULT, slip2_ULT, slip3_ULT;
  // Sounds (designer).
  std::shared_ptr<engine::AudioClip> skill1Audio, skill2Audio, skill3Audio;
  // Tuning (designer).
  float timeSkill2 = 5;            // the meditation's length, seconds
  float reduceDamageSkill2 = 0.3f;  // added to reduceDamageRate while he meditates
  float timeSkill4 = 8;            // the buff's length, seconds
  engine::Collider2D* skill1Col = nullptr;  // the strike's box, on while skill 1 plays

  // Runtime.
  bool isUlti = false;       // the buff runs: his clips are the twins
  bool isUseSkill2 = false;  // skill 2 is under way, from the press until it has ended
  engine::RoutineHandle Skill2Coroutine;  // the running meditation
  float iS = 0;              // the speed the last buff added

  OskavAnim();

  void OnSpawn() override;
  void OnDespawn() override;
  void Update() override;
  void Idle() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void OnStart(engine::TrackEntry& trackEntry) override;
  void Attack() override;
  void Die() override;
  void Move() override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;
  void Stun(float time) override;
  // The StopWatch may freeze him while he is locked, except while skill 2 is under way.
  [[nodiscard]] bool StopWatchAllowedWhileLocked() const override { return !isUseSkill2; }

  // Ends a running meditation at once, without its closing clip: the reduction goes, the
  // skill-2 cooldown starts. Nothing when none runs.
  void StopSkill2Coroutine();
  // The meditation after its opening clip, and its closing clip.
  void Skill2_2();
  void Skill2_3();

  // The hit routines, each belonging to the clip it was started in, and the two timed skills.
  engine::Routine Skill1DealDamage();
  engine::Routine Skill3DealDamage(MainClip clip);
  engine::Routine OnSkill2(MainClip meditation);
  engine::Routine OnSkill4();

 protected:
  void BasicHit(int number) override;
  void OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  [[nodiscard]] bool IsOverlayClip(const std::string& clip) const override { return clip == skill2_2; }
  [[nodiscard]] bool HidesBody(const std::string& clip) const override { return clip == skill1; }
  bool NextStage(const std::string& clip) override;
  // His idle and walk start from the setup pose only when they end a meditation; of his dash,
  // the first two stages.
  [[nodiscard]] SetupPoses Poses() const override { return {.idle = false, .dash1 = true, .dash2 = true}; }
  void CopyLanes(const std::string& clip) override;
  [[nodiscard]] const std::string& ClipNow(const std::string& clip) const override;
  [[nodiscard]] const std::string& PlainClip(const std::string& clip) const override;

 private:
  static constexpr std::size_t kTwins = 16;

  void SetupPose();
  // What an idle or a walk does first: a running meditation ends, from the setup pose.
  void EndMeditationPose();
  [[nodiscard]] bool BladeShown() const;
  // The skill-1 end steps: the box off, the guard's look, the ground shadow and the bar back.
  // They run when the clip completes and whenever anything else cuts it.
  void EndSkill1();
  // The skill-2 flag outlives no cut: an opening or closing clip that something else replaced
  // (a stun, a push, a throw, death, the StopWatch) ends skill 2 there.
  void CheckSkill2Cut();
  [[nodiscard]] bool IsSkill2Clip(const std::string& plain) const;
  void ShowGuardLook();

  // (plain, twin) pairs of clip fields.
  std::array<std::pair<const std::string*, const std::string*>, kTwins> twins_{};
  MainClip skill1Clip_{};  // the skill-1 clip whose end steps are due
  bool skill1Pending_ = false;
  bool cdHidden_ = false;
  bool hpBarHidden_ = false;
  Wardsoul* hiddenGuard_ = nullptr;  // the guard whose look skill 1 hid
};

}  // namespace game
