// Merrith, the crossbow hero: a three-shot combo whose every bolt (like every bolt of her skills)
// feeds the three-hit mark on its victim, a slide ending in a shot that she cannot be hit during
// (skill 1), invisibility while a decoy walks off from where she stood (skill 2, ended early by
// her first shot), a bolt that pushes back (skill 3) and the ultimate (skill 4): for a while her
// damage and attack speed rise, every state clip plays its ULT twin and skill 1 becomes a blink
// and a shot. She never marks her skills for the computer heroes to dodge.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/HeroAnim.hpp"
#include "game/heroes/merrith/MerrithClipNames.hpp"

namespace engine {
class Slider;
class Template;
class Transform;
}  // namespace engine

namespace game {

class MerrithNormalArrow;

class MerrithAnim final : public RangeHeroAnim, public MerrithClipNames {
 public:
  // The blink of skill 1 during the ultimate.
  static constexpr float kBlinkDistance = 2.0f;
  // How faintly the user sees her own hero while it is invisible; a computer one vanishes.
  static constexpr float kUserInvisibleAlpha = 0.4f;

  bool isUlti = false;
  float timeSkill2 = 0;   // seconds
  float timeSkill4 = 0;   // seconds
  float speedSkill4 = 0;  // share of attackSpeed added during the ultimate
  bool isSkill2 = false;
  bool isCompleteUlti = false;
  const engine::Template* illusion = nullptr;
  const engine::Template* normalArrow = nullptr;
  const engine::Template* skill3Arrow = nullptr;
  engine::Transform* arrowPos = nullptr;
  float speedSkill1 = 0;  // per frame
  bool holdCombo = false;
  bool isAttackSkill2 = false;
  engine::RoutineHandle moveSkill1Coroutine;
  engine::RoutineHandle skill2Coroutine;
  std::shared_ptr<engine::AudioClip> atk1;
  std::shared_ptr<engine::AudioClip> atk2;
  std::shared_ptr<engine::AudioClip> atk3;
  std::shared_ptr<engine::AudioClip> skill3Audio;
  std::shared_ptr<engine::AudioClip> skill4Audio;

  void OnSpawn() override;
  void Idle() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void OnStart(engine::TrackEntry& trackEntry) override;
  void Attack() override;
  void Die() override;
  void Move() override;
  void Tied(float time) override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;
  [[nodiscard]] bool IsMerrith() const override { return true; }

  void SetVisible();
  void Skill1_2_ULT();
  engine::Routine OnSkill1(MainClip slide);
  engine::Routine OnSkill2();
  engine::Routine OnSkill4();

  // Where her bolts leave the crossbow.
  [[nodiscard]] engine::Vector3 ArrowStart() const;
  // Shows or hides a hero's bar over its head whole, its backing with it, so nothing marks the
  // place of an invisible Merrith.
  static void ShowBar(engine::Slider* bar, bool shown);

 protected:
  [[nodiscard]] int ComboLength() const override { return 3; }
  [[nodiscard]] const std::string& AttackClip(int number) const override;
  [[nodiscard]] const std::shared_ptr<engine::AudioClip>* AttackAudio(int number) const override;
  void BasicHit(int number) override;
  void OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  [[nodiscard]] bool IsOverlayClip(const std::string& clip) const override {
    return clip == skill2 || clip == skill2_ULT;
  }
  [[nodiscard]] bool HidesBody(const std::string& clip) const override { return clip == skill1; }
  bool NextStage(const std::string& clip) override;
  // Her idle and walk start from the setup pose only once after her ultimate (isCompleteUlti);
  // of her dash, only the first stage.
  [[nodiscard]] SetupPoses Poses() const override { return {.idle = false, .dash1 = true}; }
  [[nodiscard]] const std::string& ClipNow(const std::string& clip) const override;
  [[nodiscard]] const std::string& PlainClip(const std::string& clip) const override;

 private:
  // A bolt from `prefab` with `amount` in its weapon; null when none could be spawned.
  MerrithNormalArrow* Shoot(const engine::Template* prefab, int amount);
  // A skill shot: a bolt from `prefab` carrying the skill's damage (no boost, no BloodScent).
  void SkillShot(const engine::Template* prefab, int skillIndex);
  // Her shot's "attack" event ends a running invisibility at once.
  void EndInvisibilityEarly();
  // Shows what the invisibility hid: her colour, the bar over a computer Merrith and the
  // ground shadow; the overlay clip stops.
  void ShowAgain();
  void StopSlide();
  // The first idle or walk after her ultimate starts from the setup pose.
  void PoseAfterUltimate();
  // Turns to the on-screen stick's side, for the user's hero only.
  void TurnToStick();
};

}  // namespace game
