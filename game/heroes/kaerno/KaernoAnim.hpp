// Kaerno, the swordsman: a three-swing combo whose hits (like his thrust, whirl and tornado) can
// be critical, a thrust that charges his next skill 1 into a tornado throw (skill 1), a double
// slash (skill 2), a dash that ends in a whirl when skill 1 is pressed during it (skill 3; a
// charged whirl throws its targets into the air) and a finisher on the enemies in the air
// (skill 4).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/MeleeHeroAnim.hpp"

namespace engine {
class Template;
}

namespace game {

class RangeWeapon;

class KaernoAnim final : public MeleeHeroAnim {
 public:
  // His weapon slots.
  static constexpr std::size_t kComboSlot = 0;
  static constexpr std::size_t kThrustSlot = 1;
  static constexpr std::size_t kSlashSlot1 = 2;
  static constexpr std::size_t kSlashSlot2 = 3;
  static constexpr std::size_t kWhirlSlot = 4;
  static constexpr std::size_t kDashSlot = 5;
  static constexpr std::size_t kSlots = 6;
  // Every hit lands one frame after its slot's hit box shows.
  static constexpr int kHitDelay = 1;
  // The dash covers its length in this many frames.
  static constexpr int kDashSteps = 14;
  // The finisher's hits each deal this share (a quarter) of skill 4's damage.
  static constexpr int kFinisherShares = 4;
  // His heavier blade: the Furyfang boost of a basic hit.
  static constexpr float kKaernoFuryfangFactor = 2.5f;

  // Clip names (designer).
  std::string mix_tornador;  // the charge glow, looped on the low track
  std::string skill1_1;      // the thrust
  std::string skill1_2;      // the charged thrust that throws the tornado
  std::string skill2;        // the double slash
  std::string skill3_1;      // the dash loop
  std::string skill3_2;      // the whirl that ends a dash
  std::string skill4;        // the finisher
  // Sounds (designer).
  std::shared_ptr<engine::AudioClip> skill11Audio;
  std::shared_ptr<engine::AudioClip> skill12Audio;
  std::shared_ptr<engine::AudioClip> skill2Audio;
  std::shared_ptr<engine::AudioClip> skill31Audio;
  std::shared_ptr<engine::AudioClip> skill32Audio;
  std::shared_ptr<engine::AudioClip> skill4Audio;
  // Tuning (designer).
  float timeSkill1 = 3;    // how long a charge lasts, seconds
  float rangeSkill3 = 3;   // the dash's length
  float skill4Force = 300;   // upward force on each finisher target
  float skill4Force2 = 600;  // downward force on the targets still in the air after timeSkill4
  float timeSkill4 = 0.3f;   // seconds
  const engine::Template* tornador = nullptr;  // the tornado, from the skill pool
  // The dash slot's weapon, which takes its damage at every dash (set by the builder).
  RangeWeapon* dashWeapon = nullptr;

  // Runtime.
  int numSkill1 = 0;       // 1 while skill 1 is charged
  bool isSkill1 = false;   // skill 1 was pressed during the dash: the dash ends in the whirl
  bool isSkill3 = false;   // the dash mover runs
  engine::RoutineHandle skill1Coroutine;  // the charge window
  engine::RoutineHandle skill3Coroutine;  // the dash mover
  std::vector<PlayerAnim*> enemys;        // the finisher's targets
  engine::Vector3 skill4Pos{};            // where he stands during the finisher

  KaernoAnim();

  void OnSpawn() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void OnStart(engine::TrackEntry& trackEntry) override;
  void Die() override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;
  void Slip() override;

  // The user's finisher needs an enemy in the air; a computer's strikes the user's hero anyway.
  [[nodiscard]] bool SkillFindsTarget(int skill) const override;

  // An amount of one of his hits that may be critical: one roll per hit.
  [[nodiscard]] int CritAmount(int amount) const;

  // The hit routines, the charge window, the dash mover and the finisher's push.
  engine::Routine AttackDealDamage();
  engine::Routine Skill1_1DealDamage();
  engine::Routine SlashDealDamage(std::size_t slot);
  engine::Routine Skill3_2DealDamage();
  engine::Routine OnSkill1();
  engine::Routine OnSkill3();
  void StopSkill3();
  engine::Routine Skill4AddForce2();

 protected:
  void BasicHit(int number) override;
  void OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  [[nodiscard]] bool IsOverlayClip(const std::string& clip) const override;
  [[nodiscard]] bool HidesBody(const std::string& clip) const override { return clip == skill4; }
  // Only the last stage of his dash starts from the setup pose.
  [[nodiscard]] SetupPoses Poses() const override { return {.dash3 = true}; }
  [[nodiscard]] float FuryfangFactor() const override { return kKaernoFuryfangFactor; }
  void CopyLanes(const std::string& clip) override;

 private:
  // What cuts the dash short: a stun, a push, a throw, a tie or his death.
  [[nodiscard]] bool DashCut() const;
  // The dash goes on while its clip holds the main track.
  [[nodiscard]] bool DashPlays() const;
  // The charge: skill 1 holds it (glow on the low track) until the window lapses or it is spent.
  void Charge();
  void SpendCharge();
  void StopChargeWindow();
  void ClearGlow();
  void SetupPose();
  // The bar and the ground shadow the finisher hid come back (never on a dead hero's bar).
  void ShowFinisherHidden();
  // The user's Kaerno: the airborne computer heroes now, in list order.
  void GatherAirborne();
  // One "call" of the finisher: a quarter of skill 4 on each target, then he stands at skill4Pos.
  void FinisherHit();
  // Lifts a finisher target that is still in the air.
  void Lift(PlayerAnim& target) const;

  bool cdHidden_ = false;
  bool hpBarHidden_ = false;
};

}  // namespace game
