// Selvane, the duelist: a three-slash sword combo, a dash strike (skill 1), a guard that hides
// her from weapons and ends in a strike (skill 2), two slashes that each send a travelling wave
// (skill 3) and an imprint on an opponent whose four marks her own hits light (skill 4).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/MeleeHeroAnim.hpp"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

class SelvaneAnim final : public MeleeHeroAnim {
 public:
  // Her weapon slots.
  static constexpr std::size_t kComboSlot = 0;
  static constexpr std::size_t kStrikeSlot = 1;
  static constexpr std::size_t kGuardSlot = 2;
  // When each hit lands after its "attack" event: the combo's and the strike's a fixed number of
  // frames later, the guard's a frame after its hit box shows.
  static constexpr int kComboHitFrames = 4;
  static constexpr int kStrikeHitFrames = 1;
  static constexpr int kGuardHitDelay = 1;
  // The dash strike moves speedSkill1 / kStrikeSteps a step, a step every kStrikeStepSeconds.
  static constexpr float kStrikeSteps = 11;
  static constexpr float kStrikeStepSeconds = 0.005f;
  // The user's imprint marks the nearest computer hero nearer than this.
  static constexpr float kImprintReach = 5.0f;

  std::string skill1;
  std::string skill2;
  std::string skill3_1;
  std::string skill3_2;
  std::shared_ptr<engine::AudioClip> skill21;
  std::shared_ptr<engine::AudioClip> skill31;
  std::shared_ptr<engine::AudioClip> skill32;
  float speedSkill1 = 0;  // designer
  const engine::Template* skill3_1Anim = nullptr;  // designer: the first wave
  const engine::Template* skill3_2Anim = nullptr;  // designer: the second wave
  engine::Transform* posSkill3 = nullptr;          // designer: where the waves appear
  const engine::Template* skill4Imprint = nullptr;  // designer
  // Her computer levels strike before they walk behind the user's hero (designer).
  bool attackImprint = false;
  engine::RoutineHandle skill1Coroutine;
  // Which wave the next skill-3 "attack" event sends: 0 the first, 1 the second.
  int skill3Count = 0;

  void OnSpawn() override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;
  void Skill3_2();
  [[nodiscard]] bool IsSelvane() const override { return true; }

  // The nearest computer hero within kImprintReach, the first listed on a tie; null for none.
  [[nodiscard]] engine::Transform* NearestEnemy();
  // The dash strike's mover.
  engine::Routine OnSkill1();

 protected:
  void BasicHit(int number) override;
  void OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  [[nodiscard]] bool HidesBody(const std::string& clip) const override { return clip == skill2; }
  bool NextStage(const std::string& clip) override;
  void CopyLanes(const std::string& clip) override;
  [[nodiscard]] bool IsLungeClip(const std::string& clip) const override {
    return clip == skill3_1 || clip == skill3_2;
  }

 private:
  void SendWave();
  static void PlaySound(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace game
