// Tovrik, the time-rewind hero: a three-hit combo, a thrown blade that flies out, opens and
// homes back (skill 1), a zone that detonates with a stun or a slow and starts his shield
// overlay (skill 2), a forward dash whose window lets a second press teleport him onto the
// nearest opponent and strike (skill 3), and a rewind that heals him and sends him back to where
// his delayed shadow stands, where he bursts (skill 4).
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/MeleeHeroAnim.hpp"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

class TovrikShadow;

class TovrikAnim final : public MeleeHeroAnim {
 public:
  // His weapon slots.
  static constexpr std::size_t kComboSlot = 0;
  static constexpr std::size_t kStrikeSlot = 1;
  // The rewind heals this share of maxHP.
  static constexpr float kRewindHealRate = 0.1f;
  // The strike lands this many frames after the teleport.
  static constexpr int kStrikeHitFrames = 2;
  // The dash moves speedSkill3 a step, a step every kDashStepSeconds.
  static constexpr float kDashStepSeconds = 0.005f;
  // Path records waiting for the shadow; an older one goes to the shadow early rather than
  // being lost when a very long delay fills them.
  static constexpr std::size_t kMaxPathRecords = 1024;

  std::string skill1;
  std::string skill2;
  std::string skill2_shield1;
  std::string skill2_mix_shield;
  std::string skill2_shield2;
  std::string skill3_1;
  std::string skill3_2;
  std::string skill3_3;
  std::string skill4_1;
  std::string skill4_2;
  std::shared_ptr<engine::AudioClip> skill41;
  std::shared_ptr<engine::AudioClip> skill42;
  const engine::Template* tickrune = nullptr;   // designer: the blade
  const engine::Template* drevmoor = nullptr;   // designer: the zone
  const engine::Template* tickrune2 = nullptr;  // designer: the orb
  const engine::Template* shadow = nullptr;     // designer: the delayed shadow
  const engine::Template* skill4 = nullptr;     // designer: the rewind burst
  float timeShield = 0;       // designer: seconds the shield overlay holds
  float speedSkill3 = 0;      // designer: one dash step
  float timeEndSkill3 = 0;    // designer: the skill-3 window
  float timeDelayShadow = 0;  // designer: how late the shadow walks his path
  float timeSkill3 = 0;       // designer: the orb's life and throw scale

  bool isUseSkill3 = false;  // the skill-3 window is open
  engine::RoutineHandle skill3Coroutine;
  engine::RoutineHandle skill3_1Coroutine;
  engine::Vector3 skill4Pos{};
  TovrikShadow* sd = nullptr;

  void OnSpawn() override;
  void OnDespawn() override;
  void Update() override;
  engine::Routine CooldownSkill4() override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;

  // The shield overlay, started by his zone's detonation; on track 3 over whatever he does.
  void Skill2_Shield1();
  void Skill2_Mix();
  void Skill2_Shield2();
  void Skill3_3();
  void Skill4_2();
  void SpawnShadow();
  // The nearest active computer hero, the first listed on a tie; null for none.
  [[nodiscard]] engine::Transform* FindNearestEnemy() const;
  // The lane of a battlefield height, as a teleport or the rewind lands.
  [[nodiscard]] static int LaneAt(float y);
  // Path records waiting for the shadow.
  [[nodiscard]] std::size_t PendingPathRecords() const { return recordCount_; }

 protected:
  void BasicHit(int number) override;
  void OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  [[nodiscard]] bool IsOverlayClip(const std::string& clip) const override {
    return clip == skill2_shield2 || clip == skill2_mix_shield;
  }
  [[nodiscard]] bool HidesBody(const std::string& clip) const override { return clip == skill4_1; }
  bool NextStage(const std::string& clip) override;
  void CopyLanes(const std::string& clip) override;
  // His walk starts from the setup pose, and so does the idle at a stun's end; his other idles
  // do not.
  [[nodiscard]] SetupPoses Poses() const override { return {.idle = false, .move = true, .stunEnd = true}; }

 private:
  struct PathRecord {
    double due = 0;
    engine::Vector3 position{};
    bool isLeft = false;
  };

  engine::Routine OnSkill3();
  engine::Routine OnSkill3_1(MainClip dash);
  engine::Routine OnSkill2Shield();
  // Unlocks what no stun, push, throw or tie holds; nothing on a dead or absent hero.
  void ReleaseFreeLocks();
  // Skill 3 ends as a dash that found no one: free, idle, the window shut, one cooldown.
  void EndSkill3Unused();
  // Ends the current shadow, if any, into the pool.
  void DropShadow();
  void RecordPath();
  void ReplayDuePath();

  std::array<PathRecord, kMaxPathRecords> records_{};
  std::size_t recordHead_ = 0;
  std::size_t recordCount_ = 0;
  double pathClock_ = 0;  // his own scaled seconds, for the records
  bool skill3CooldownStarted_ = false;
  bool shadowPlaced_ = false;  // the shadow has taken his place at his first frame
};

}  // namespace game
