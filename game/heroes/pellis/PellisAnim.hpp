// Pellis, the archer: a three-shot bow combo whose arrows slow what they hit (or push it back
// during her stance), the stance itself (skill 1), a leap from which three volleys of arrows rain
// down (skill 2), a hawk that bursts into a fan of arrows (skill 3) and a stunning arrow that
// explodes (skill 4). She deals no damage herself: every hit is one of her pooled arrows.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/HeroAnim.hpp"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

class PellisAnim final : public RangeHeroAnim {
 public:
  static constexpr int kRainArrows = 5;
  static constexpr int kRainVolleys = 3;
  // Where the arrows leave the bow, from her feet.
  static constexpr float kFirstShotHeight = 0.84f;
  static constexpr float kShotHeight = 0.74f;
  static constexpr engine::Vector3 kHawkOffset{0.1f, 1.1f, 0};  // x mirrored when she faces left
  static constexpr float kUltimateHeight = 0.54f;
  // The push of a stance arrow lasts this many frames.
  static constexpr float kStancePushFrames = 7;
  static constexpr float kSlowSeconds = 0.5f;
  static constexpr float kSlowRate = 0.1f;

  std::string attack1;
  std::string attack2;
  std::string attack3;
  std::string skill1;
  std::string skill2;
  std::string skill3;
  std::string skill4;
  std::shared_ptr<engine::AudioClip> attack1Audio;
  std::shared_ptr<engine::AudioClip> attack2Audio;
  std::shared_ptr<engine::AudioClip> attack3Audio;
  std::shared_ptr<engine::AudioClip> skill4Audio;
  std::shared_ptr<engine::AudioClip> skill2Audio;
  std::shared_ptr<engine::AudioClip> skill31Audio;
  std::array<const engine::Template*, kRainArrows> skill2Arrows{};
  const engine::Template* normalArrow = nullptr;
  const engine::Template* skill3Hawk = nullptr;
  const engine::Template* skill4Arrow = nullptr;
  // Children of her object: the place and angle of each rain arrow, drawn for facing left.
  std::array<engine::Transform*, kRainArrows> skill2Pos{};
  float timeSkill1 = 0;
  float timeSkill2Attack = 0;
  float speedSkill2_1 = 0;  // per frame
  float speedSkill2_2 = 0;  // per frame
  engine::RoutineHandle moveSkill2Coroutine;
  engine::Vector3 skill2PosPlayer{};
  bool isOnGround = true;
  bool isSkill1 = false;

  void OnSpawn() override;
  void Die() override;
  void KnockBack() override;
  void Tied(float time) override;
  void Stun(float time) override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;

  void StopSlip();
  void Skill3Attack();
  void Skill4Attack();
  engine::Routine OnSkill1();
  engine::Routine OnSkill2Move(MainClip leap);
  engine::Routine OnSkill2Attack();

  // The lane her arrows aim at: while she is in the air, the one she took off from (her lane
  // follows her height and would be a raised one).
  [[nodiscard]] int GroundLane() const;
  // The world angle of a rain point: the points are drawn for her facing left and mirror with her.
  [[nodiscard]] float RainAngle(const engine::Transform& point) const;

 protected:
  [[nodiscard]] int ComboLength() const override { return 3; }
  [[nodiscard]] const std::string& AttackClip(int number) const override;
  [[nodiscard]] const std::shared_ptr<engine::AudioClip>* AttackAudio(int number) const override;
  void BasicHit(int number) override;
  void OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  [[nodiscard]] bool IsOverlayClip(const std::string& clip) const override { return clip == skill1; }
  [[nodiscard]] bool HidesBody(const std::string& clip) const override { return clip == skill2; }
  [[nodiscard]] bool DashInterrupted() const override;

 private:
  // A leap cut short by a stun, a knock-back, a tie or her death: the mover stops and she is
  // put back where she took off, so she never hangs in the air or keeps rising.
  void CutLeap();
  // The leap's end without its landing event: back on the ground where she took off.
  void PutBackFromLeap();

  // Between the take-off and the landing of a leap.
  bool inLeap_ = false;
};

}  // namespace game
