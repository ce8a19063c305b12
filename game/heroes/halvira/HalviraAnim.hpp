// Halvira, the shield hero: a three-hit shield combo, a shield dash that hits what it runs into
// (skill 1), a shield held over whatever she does that ends in a burst around her (skill 2), a
// stunning bash followed by an untouchable charge (skill 3) and a beam called up from the ground
// before her (skill 4).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/MeleeHeroAnim.hpp"

namespace engine {
class Template;
}

namespace game {

class HalviraAnim final : public MeleeHeroAnim {
 public:
  // Her weapon slots: hits 1 and 2; the shield dash (hits what it touches); hit 3 and the bash.
  static constexpr std::size_t kComboSlot = 0;
  static constexpr std::size_t kDashSlot = 1;
  static constexpr std::size_t kBashSlot = 2;
  // Frames between the first frame a slot's box shows and its hit.
  static constexpr int kComboHitDelay = 0;
  static constexpr int kHit3Delay = 2;
  static constexpr int kBashHitDelay = 1;
  // The charge after the bash: one step at once, then one a frame.
  static constexpr int kChargeSteps = 20;
  // The shield dash steps once per wait of this many scaled seconds (once a frame in practice).
  static constexpr float kDashStepSeconds = 0.005f;
  // Where the burst and the beam open, from her feet.
  static constexpr float kBurstHeight = 0.7f;
  static constexpr float kBeamHeight = -0.45f;

  std::string skill1;
  std::string skill2_1;
  std::string skill2_1_mix;
  std::string skill2_2;
  std::string skill2_3;
  std::string skill2_3_mix;
  std::string skill3_1;
  std::string skill3_2;
  std::string skill3_3;
  std::string skill3_4;
  std::string skill4;
  std::shared_ptr<engine::AudioClip> skill1Audio;
  std::shared_ptr<engine::AudioClip> skill21Audio;
  std::shared_ptr<engine::AudioClip> skill22Audio;
  std::shared_ptr<engine::AudioClip> skill3Audio;
  float speedSkill1 = 0;  // designer: one step of the shield dash
  float timeskill2 = 0;   // designer: seconds the shield holds before its burst
  float speedSkill3 = 0;  // designer: one frame of the charge
  const engine::Template* skill2Explo = nullptr;  // designer: the burst
  const engine::Template* skill4Explo = nullptr;  // designer: the beam

  // The running shield-dash mover.
  engine::RoutineHandle skill1Coroutine;

  void OnSpawn() override;
  void OnStart(engine::TrackEntry& trackEntry) override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;

  // The shield's overlay stages and its burst.
  void Skill2_1_mix();
  void Skill2_2();
  void Skill2_3();
  void Skill2_3_mix();
  // The stages after the bash: the follow-through, the charge and its end.
  void Skill3_2();
  void Skill3_3();
  void Skill3_4();

  engine::Routine OnSkill1(MainClip dash);
  engine::Routine OnSkill2();
  engine::Routine OnSkill3(MainClip charge);

 protected:
  void BasicHit(int number) override;
  void OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  [[nodiscard]] bool IsOverlayClip(const std::string& clip) const override;
  [[nodiscard]] bool HidesBody(const std::string& clip) const override;
  bool NextStage(const std::string& clip) override;
  void CopyLanes(const std::string& clip) override;
  // Every swing and the first two dash stages start from the setup pose, and so does the idle
  // at a stun's end; her other idles do not.
  [[nodiscard]] SetupPoses Poses() const override {
    return {.idle = false, .attack = true, .stunEnd = true, .dash1 = true, .dash2 = true};
  }

 private:
  // A status that ends a mover of hers: stunned, pushed, thrown or dead (a tie stops it too, but
  // lets the action end).
  [[nodiscard]] bool MoverCut() const { return isStun || isKnockBack || isThrownAway || isDie; }
  // Moves her by dx along x, never past the battlefield's sides; false when a side stopped her.
  bool StepWithinField(float dx);
  void SetupPose();
};

}  // namespace game
