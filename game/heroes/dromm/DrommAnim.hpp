// Dromm, the shadow ninja: a three-hit combo, a shuriken (skill 1), a shadow that repeats his
// skills 1 and 3 and that a second press takes him onto (skill 2), a slash (skill 3) and a hidden
// strike (skill 4) that marks the opponents near him and sends two flankers, whose calls start
// his last stage. His hits feed the marks on his opponents; a mark strikes for half of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/MeleeHeroAnim.hpp"

namespace engine {
class BoxCollider2D;
class Template;
class Transform;
}  // namespace engine

namespace game {

class DrommSkill2;

class DrommAnim final : public MeleeHeroAnim {
 public:
  // His weapon slots.
  static constexpr std::size_t kFirstHitSlot = 0;
  static constexpr std::size_t kHitSlot = 1;  // the second and third hits
  static constexpr std::size_t kSlashSlot = 2;
  static constexpr std::size_t kStrikeSlot = 3;
  static constexpr std::size_t kSlots = 4;
  // Every hit lands one frame after its slot's hit box shows.
  static constexpr int kHitDelay = 1;
  // Who gets a mark: closer than this across, and at most this many lanes off.
  static constexpr float kMarkReach = 3;
  static constexpr int kMarkLanes = 1;
  // The user's marks sit this far above each enemy's feet.
  static constexpr float kMarkHeight = 0.47f;

  // Clip names (designer).
  std::string skill1;
  std::string skill2;
  std::string skill3;
  std::string skill4_1;
  std::string skill4_2;
  std::string skill4_4;
  // Sounds (designer).
  std::shared_ptr<engine::AudioClip> skill1Audio;
  std::shared_ptr<engine::AudioClip> skill2Audio;
  std::shared_ptr<engine::AudioClip> skill3Audio;
  std::shared_ptr<engine::AudioClip> skill4Audio;
  // Templates and spawn points (designer).
  const engine::Template* drommShuriken = nullptr;
  const engine::Template* drommShadow = nullptr;
  const engine::Template* imprint = nullptr;
  engine::Transform* posShuriken = nullptr;
  engine::Transform* posShadow = nullptr;
  engine::Transform* posShadowSkill4_1 = nullptr;
  engine::Transform* posShadowSkill4_2 = nullptr;
  engine::BoxCollider2D* skill4Col = nullptr;  // on from skill 4's first stage to its last
  float timeSkill2 = 4;                        // designer: how long a shadow stays, seconds

  // Runtime.
  DrommSkill2* shadow = nullptr;  // the skill-2 shadow that is out
  bool isSkill2 = false;          // a skill-2 shadow was cast and has not left

  void OnSpawn() override;
  void OnStart(engine::TrackEntry& trackEntry) override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;

  // A skill-2 shadow of his stands on the field now.
  [[nodiscard]] bool ShadowOut() const;
  // A flanker's call: his last stage, for the skill 4 that sent it.
  void Skill4_4(uint64_t use);
  // A flanker of skill-4 use `use` has gone back to its pool.
  void FlankerGone(uint64_t use);
  // A shadow leaves: his fields let go of it if they still point at it.
  void ShadowLeft(const DrommSkill2& leaving);
  // Adds `amount` to the first mark on each of his opponents that carries one.
  void FeedMarks(int amount);
  // The skill 4 running now (a new number at each press and each life).
  [[nodiscard]] uint64_t Skill4Use() const { return skill4Use_; }
  // Skill 4 runs: from the press until its last stage ends or something cuts it.
  [[nodiscard]] bool Skill4Runs() const { return skill4Runs_; }

  // The hit routines.
  engine::Routine AttackDealDamage(std::size_t slot);
  engine::Routine Skill3DealDamage();
  engine::Routine Skill4DealDamage();

 protected:
  void BasicHit(int number) override;
  void OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  bool NextStage(const std::string& clip) override;
  [[nodiscard]] bool PoseResetOnDash() const override { return true; }
  void CopyLanes(const std::string& clip) override;

 private:
  [[nodiscard]] bool IsSkill4Clip(const std::string& clip) const;
  void Skill4_2();
  // What skill 4 hid comes back, its collider goes off; never the bar or hurtbox of a dead hero.
  void EndSkill4();
  // The flankers are all gone and none called: the hold ends, the hero free again.
  void EndHoldIfAlone();
  void PlaceMarks();
  void Mark(PlayerAnim& target, bool lifted);
  void ThrowShuriken();
  void CastShadow();
  void SendFlankers();
  void ForgetShadow();
  engine::Vector3 At(const engine::Transform* point) const;

  uint64_t skill4Use_ = 0;
  bool skill4Runs_ = false;
  bool holding_ = false;     // after skill4_2, waiting for a flanker's call
  bool called_ = false;      // a flanker of this use has called
  int flankersOut_ = 0;      // flankers of this use still on the field
  bool cdHidden_ = false;
  bool hpBarHidden_ = false;
  bool bodyHidden_ = false;
};

}  // namespace game
