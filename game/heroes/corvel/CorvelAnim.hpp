// Corvel, the dual-gun hero: a two-shot combo; after every skill his next attack is a double
// shot from both guns; a piercing line that hits everything in front of him (skill 1); a blast
// shot that speeds him up for a while (skill 2); a dash that ends in a shot (skill 3); and a
// barrage of bullets that he fires while he can still walk, though not turn (skill 4).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/HeroAnim.hpp"

namespace engine {
class Collider2D;
class Template;
}  // namespace engine

namespace game {

class GetInput;
class Weapon;

class CorvelAnim final : public RangeHeroAnim {
 public:
  static constexpr int kShots = 2;
  // The double shot is the third attack clip; its count still advances the combo.
  static constexpr int kDoubleShot = 3;
  static constexpr int kDashSteps = 11;
  // The slot of the piercing line among his weapons.
  static constexpr std::size_t kLineSlot = 0;

  // Where his shots leave the guns, ahead of him (x mirrored when he faces left) and up; the
  // barrage's bullets leave at a random height between the two of barrageHeight.
  engine::Vector2 muzzle{0.66f, 1.1f};        // designer
  engine::Vector2 blastMuzzle{0.66f, 0.86f};  // designer
  engine::Vector2 barrageHeight{1.1f, 1.28f}; // designer

  std::string attack1;
  std::string attack2;
  std::string attack3;  // the double shot
  std::string skill1;
  std::string skill2;
  std::string skill3_1;  // wind-up
  std::string skill3_2;  // the dash, looping
  std::string skill3_3;  // the shot
  std::string skill4_mix_gun;  // the barrage overlay, looping on the high track
  std::string skill4_move1;    // walking forward, up or down during the barrage
  std::string skill4_move2;    // walking backward during the barrage
  std::shared_ptr<engine::AudioClip> atk1;  // also every barrage bullet's
  std::shared_ptr<engine::AudioClip> atk2;
  std::shared_ptr<engine::AudioClip> atk3;
  std::shared_ptr<engine::AudioClip> skill1Audio;
  std::shared_ptr<engine::AudioClip> skill2Audio;
  std::vector<Weapon*> weapons;  // designer; entry 0 is the piercing line
  float rangeSkill3 = 0;              // designer; world units
  float numOfUltiBullet = 0;          // designer; bullets are fired while their count is below it
  float timePerBullet = 0;            // designer; seconds
  float timeIncreaseSkill2 = 0;       // designer; seconds
  float speedIncreaseSkill2 = 0;      // designer; share of speed and moveSpeed
  const engine::Template* bullet = nullptr;
  const engine::Template* skill2Bullet = nullptr;
  const engine::Template* skill4Bullet = nullptr;
  bool isDoubleGun = false;  // the next Attack is the double shot
  bool isUlti = false;       // the barrage is running

  CorvelAnim() { overlaps_.reserve(8); }

  void Awake() override;
  void OnSpawn() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void OnStart(engine::TrackEntry& trackEntry) override;
  // During the barrage his walk clip follows what the user holds (the stick asks for a walk only
  // once, and never for the idle while his attack and skills are locked).
  void Update() override;
  void Attack() override;
  void Move() override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;

  void Skill3_2();
  void Skill3_3();
  engine::Routine Skill1DealDamage();
  engine::Routine OnSkill3(MainClip dash);
  engine::Routine OnSkill4();
  engine::Routine IncreaseSpeedSkill2();

  // A stun, push, throw, tie or death: what cuts his dash and his barrage short.
  [[nodiscard]] bool Held() const { return isStun || isKnockBack || isThrownAway || isTied || isDie; }
  // A tie and nothing else: his feet are held, his hands are free.
  [[nodiscard]] bool OnlyTied() const { return isTied && !isStun && !isKnockBack && !isThrownAway && !isDie; }

 protected:
  [[nodiscard]] int ComboLength() const override { return kShots; }
  [[nodiscard]] const std::string& AttackClip(int number) const override;
  [[nodiscard]] const std::shared_ptr<engine::AudioClip>* AttackAudio(int number) const override;
  void BasicHit(int number) override;
  void OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  bool NextStage(const std::string& clip) override;
  [[nodiscard]] bool PoseResetOnDash() const override { return true; }

 private:
  // The clips whose completions change nothing: the looping dash, the barrage's overlay and its
  // two walks.
  [[nodiscard]] bool IgnoresCompletion(const std::string& clip) const;
  // The double shot turns the user's hero to the stick's side; a centred stick, or a computer
  // hero, keeps the facing.
  void FaceStickForDoubleShot();
  void FireBlastShot();
  // Muzzle point ahead of him at height `height`, on the side `left`.
  [[nodiscard]] engine::Vector3 MuzzlePoint(float ahead, float height, bool left) const;
  // Puts him back inside the field's side margins; true when he was outside them.
  bool KeepOnField();
  // The barrage's walk toward (or up or down) or away from where he faces.
  [[nodiscard]] const std::string& BarrageWalk() const;
  // The barrage's end, however it ended.
  void EndBarrage();
  void LockAll();
  void Pose();

  GetInput* input_ = nullptr;
  std::vector<engine::Collider2D*> overlaps_;  // reused by the line's lane copy
};

}  // namespace game
