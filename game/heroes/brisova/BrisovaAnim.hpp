// Brisova, the knife thrower: a three-cut combo, a knife thrown straight ahead (skill 1), a rain
// of five falling knives and a big knife that stays on the ground (skill 2), a blink onto her
// nearest ground knife or an opponent with a strike where she lands (skill 3), a spin that one
// press starts and a second press ends (skill 4), and the pick-up spin she performs whenever one
// of her ground knives is picked up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/MeleeHeroAnim.hpp"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

class BrisovaAnim final : public MeleeHeroAnim {
 public:
  // Her weapon slots.
  static constexpr std::size_t kComboSlot = 0;
  static constexpr std::size_t kThirdCutSlot = 1;
  static constexpr std::size_t kSpinSlot = 2;
  static constexpr std::size_t kStrikeSlot = 3;
  // The combo's cuts land two frames after their "attack" event; the strikes a frame after
  // their hit box shows.
  static constexpr int kComboHitFrames = 2;
  static constexpr int kStrikeHitDelay = 1;
  // The spin hits this many times, timeSkill4 / kSpinHits apart.
  static constexpr int kSpinHits = 5;
  // The blink finds knives and opponents nearer than this.
  static constexpr float kBlinkReach = 5.0f;
  // Reach of the direct strikes: after a blink onto an opponent (and the pick-up spin), and
  // after a blink onto her own knife.
  static constexpr float kStrikeReach = 0.75f;
  static constexpr float kKnifeStrikeReach = 1.0f;
  static constexpr int kStrikeLanes = 1;
  // What a blink onto her own knife, and the user's pick-up, take off the skill-3 cooldown.
  static constexpr float kCooldownGain = 6.0f;
  // Where the thrown knife leaves from, above her feet.
  static constexpr float kThrowHeight = 0.7f;
  // The knife rain: five knives this far apart, this high above her; the big knife lower.
  static constexpr int kRainKnives = 5;
  static constexpr float kRainSpacing = 0.75f;
  static constexpr float kRainHeight = 4.4f;
  static constexpr float kBigKnifeHeight = 3.3f;
  // The pick-up spin's hits: half her damage.
  static constexpr float kPassiveShare = 0.5f;

  std::string skill1;
  std::string skill2;
  std::string skill3_1;  // the blink's wind-up
  std::string skill3_2;  // the strike after a blink onto an opponent
  std::string skill3_3;  // the strike after a blink onto her own knife
  std::string skill4;    // the spin, looping
  std::string passive;   // the pick-up spin
  std::shared_ptr<engine::AudioClip> skill1Audio;
  std::shared_ptr<engine::AudioClip> skill2Audio;
  std::shared_ptr<engine::AudioClip> skill3Audio;
  std::shared_ptr<engine::AudioClip> skill4Audio;
  const engine::Template* knife = nullptr;         // designer: the thrown knife
  const engine::Template* knifeSkill2 = nullptr;   // designer: a falling knife
  const engine::Template* knifeSkill22 = nullptr;  // designer: the big knife
  float rangeSkill1 = 0;  // designer: how far a thrown knife that hit nothing flies
  float timeSkill4 = 0;   // designer: seconds of a spin left alone

  // Runtime.
  // Her ground knives on the field, in the order they landed.
  std::vector<engine::Transform*> knifes;
  bool isUlti = false;
  engine::RoutineHandle skill4Coroutine;
  bool hadKnife = false;
  // Counts her lives: a ground knife of an earlier life gives this one no spin.
  uint64_t life = 0;

  void OnSpawn() override;
  void Idle() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void OnStart(engine::TrackEntry& trackEntry) override;
  void KnockBack() override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;
  void Stun(float time) override;
  // The user's blink needs a ground knife of hers or an opponent within kBlinkReach; a press
  // without one does nothing, so the autoplay bot leaves it alone and walks on.
  [[nodiscard]] bool SkillFindsTarget(int skill) const override;
  // The StopWatch works through her skill lock, only not while she spins.
  [[nodiscard]] bool StopWatchAllowedWhileLocked() const override { return !isUlti; }

  // Her nearest ground knife nearer than kBlinkReach (the first landed on a tie); null for none.
  [[nodiscard]] engine::Transform* NearestKnife() const;
  // The nearest living computer hero nearer than kBlinkReach, the first listed on a tie.
  [[nodiscard]] engine::Transform* NearestEnemy() const;

  void Skill3_2();
  void Skill3_3();
  // The pick-up spin, called by a ground knife of hers when it is picked up.
  void Passive();
  // The spin's five hits and its natural end.
  engine::Routine OnSkill4();

 protected:
  void BasicHit(int number) override;
  void OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  [[nodiscard]] bool HidesBody(const std::string& clip) const override { return clip == skill2; }
  bool NextStage(const std::string& clip) override;
  void CopyLanes(const std::string& clip) override;
  // Her walk, every swing, every stage of her dash and every skill clip start from the setup pose.
  [[nodiscard]] SetupPoses Poses() const override {
    return {.move = true, .attack = true, .dash1 = true, .dash2 = true, .dash3 = true};
  }

 private:
  // Whether a blink pressed now has somewhere to go: her knife near enough, else for the user an
  // opponent near enough, for a computer the user's hero on the field.
  [[nodiscard]] bool BlinkFindsTarget() const;
  // The blink at the end of the wind-up; with nowhere to go she comes out unlocked and idle.
  void Blink();
  // Every way the spin ends: the routine stops, the flag clears and one cooldown starts.
  void EndSpin();
  // Strikes every opponent within `reach` across and kStrikeLanes lanes with `amount`.
  void DirectHits(float reach, int amount);
  void StartPassive();
  void ThrowKnife();
  void RainKnives();
  void ShowCd();
  [[nodiscard]] bool Dashing() const;

  bool cdHidden_ = false;
  // A pick-up that came while she dashed: the spin follows the dash.
  bool passivePending_ = false;
  // Reused by DirectHits: a kill takes its victim off the list it walks.
  std::vector<PlayerAnim*> struck_;
};

}  // namespace game
