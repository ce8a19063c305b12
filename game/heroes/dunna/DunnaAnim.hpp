// Dunna, the brawler: a three-punch gauntlet combo, a charged dash punch released by letting go
// of its button (skill 1), an attack-speed buff (skill 2), a punch (skill 3), a slam (skill 4)
// and a short armour bonus after the punch and after the dash punch.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/input/ChargeSkill1.hpp"
#include "game/heroes/common/MeleeHeroAnim.hpp"

namespace engine {
class Collider2D;
}

namespace game {

class RangeWeapon;

class DunnaAnim final : public MeleeHeroAnim, public ChargeSkill1 {
 public:
  // Her weapon slots.
  static constexpr std::size_t kComboSlot = 0;
  static constexpr std::size_t kDashSlot = 1;
  static constexpr std::size_t kPunchSlot = 2;
  static constexpr std::size_t kSlamSlot = 3;
  // The combo's and the punch's hits land a frame after their hit box shows; the slam's area
  // gathers its contacts for two frames.
  static constexpr int kHitDelay = 1;
  static constexpr int kSlamFrames = 2;
  // The charge: a user's charge runs this many steps; a computer's a number drawn from
  // [kLeastComputerSteps, kFullSteps).
  static constexpr int kFullSteps = 120;
  static constexpr int kLeastComputerSteps = 11;
  static constexpr float kStepsPerWait = 200;
  static constexpr float kRangeOffset = 0.4f;
  // The passive: a share of her full health as armour, for a while.
  static constexpr float kArmourShare = 0.01f;
  static constexpr float kArmourSeconds = 2;

  std::string skill1_1;  // wind-up, over the walk
  std::string skill1_2;  // charge, over the walk
  std::string skill1_3;  // release punch
  std::string skill1_4;  // dash
  std::string skill1_5;  // finish
  std::string skill3;
  std::string skill4;
  std::shared_ptr<engine::AudioClip> skill11;
  std::shared_ptr<engine::AudioClip> skill12;
  std::shared_ptr<engine::AudioClip> skill2Audio;
  std::shared_ptr<engine::AudioClip> skill3Audio;
  std::shared_ptr<engine::AudioClip> skill4Audio;
  // Designer tuning.
  float timeSkill1 = 1;
  float minRangeSkill1 = 0.4f;
  float maxRangeSkill1 = 3;
  float rateSpeedReduction = 0.5f;
  float speedSkill1 = 0.05f;
  float a = 0.01f;
  float timeSkill2 = 4;
  float speedSkill2 = 0.5f;
  // The dash slot's weapon, which takes its damage at every dash (set by the builder).
  RangeWeapon* dashWeapon = nullptr;
  // The slam's box, switched by the slam itself (set by the builder).
  engine::Collider2D* slamArea = nullptr;

  // Runtime.
  float speedRedution = 0;  // walking speed the charge took; ClearMix gives it back
  float rangeSkill1 = 0;    // dash length the charge built up

  void OnSpawn() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void OnStart(engine::TrackEntry& trackEntry) override;
  void Attack() override;
  void KnockBack() override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;
  void Stun(float time) override;

  // The release and the stages of the dash punch.
  void ClearMix() override;
  void Skill1_3() override;
  void Skill1_4();
  void Skill1_5();

  // The charge, the dash, the buff, the slam's hit and the armour bonus.
  engine::Routine OnSkill1_2();
  engine::Routine OnSkill1_4();
  engine::Routine OnSkill2();
  engine::Routine OnSkill4();
  engine::Routine Passive();

 protected:
  void BasicHit(int number) override;
  void OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  [[nodiscard]] bool IsOverlayClip(const std::string& clip) const override;
  [[nodiscard]] bool HidesBody(const std::string& clip) const override;
  bool NextStage(const std::string& clip) override;
  void CopyLanes(const std::string& clip) override;
  // Of the shared actions only the first and last dash stages start from the setup pose, not her
  // idle; her wind-up and the end of her charge (ClearMix) pose the figure themselves.
  [[nodiscard]] SetupPoses Poses() const override { return {.idle = false, .dash1 = true, .dash3 = true}; }

 private:
  // A status that ends the charge: thrown, stunned, dead or pushed (a tie does not).
  [[nodiscard]] bool ChargeCut() const;
  // A charge cut by a stun or a push spends the skill.
  void SpendCharge();
  void SetupPose();
  void ShowCd();

  bool cdHidden_ = false;
};

}  // namespace game
