// Omrik, the gunner: a four-shot gun cycle whose fourth, heavy shot is followed by a reload and a
// short burst of speed; a bouncing grenade (skill 1); an aim line and an aimed shot that speeds
// him up when it touches an opponent (skill 2); sliding traps, at most two out (skill 3); and a
// barrage of shells during which he cannot be hit (skill 4). He deals no damage himself: every
// hit is one of his pooled objects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/heroes/common/HeroAnim.hpp"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

class OmrikSkill2;
class OmrikTrap;

class OmrikAnim final : public RangeHeroAnim {
 public:
  static constexpr int kShots = 4;
  static constexpr int kMaxTraps = 2;
  // Where the shots leave the gun: ahead of him, at chest height (the third from the hip).
  static constexpr float kShotAhead = 1.0f;
  static constexpr float kShotHeight = 1.0f;
  static constexpr float kThirdShotHeight = 0.74f;
  static constexpr engine::Vector3 kGrenadeOffset{0.1f, 0.56f, 0};  // x mirrored when he faces left
  static constexpr engine::Vector3 kAimedShotOffset{2.2f, 1.0f, 0};
  // How far past the visible edge the aim line runs, and its height at its far end.
  static constexpr float kAimBeyondEdge = 1.2f;
  static constexpr float kAimEndHeight = 1.0f;
  // The second and third shell of the barrage start this much higher than the first.
  static constexpr float kSecondShellRise = 0.22f;
  static constexpr float kThirdShellRise = 0.3f;

  // An entry of the traps he has out: the trap and the life of it he placed.
  struct PlacedTrap {
    OmrikTrap* trap = nullptr;
    std::uint32_t life = 0;
  };

  bool onReload = false;
  float rateBullet4 = 1;     // designer: damage factor of the fourth shot
  float timeAddSpeed = 0;    // designer: seconds of the speed burst after it
  float rateAddSpeed = 0;    // designer: share added to speed and moveSpeed meanwhile
  const engine::Template* trap = nullptr;
  const engine::Template* grenadeSkill1 = nullptr;
  const engine::Template* normalBullet = nullptr;
  const engine::Template* bullet4 = nullptr;
  engine::GameObject* lineSkill2 = nullptr;  // his child: the aim line, shown only while aiming
  OmrikSkill2* aimLine = nullptr;            // the line's component on it
  const engine::Template* skill2Bullet = nullptr;
  const engine::Template* skill4Bullet1 = nullptr;
  const engine::Template* skill4Bullet2 = nullptr;
  engine::Transform* skill2Point = nullptr;  // his child: where the aim line starts
  std::vector<PlacedTrap> traps;             // oldest first
  engine::Transform* skill4Target = nullptr; // his child: where the shells fall
  engine::Transform* skill4Pos = nullptr;    // his child: where they start
  int skill4Count = 0;
  std::string attack1;
  std::string attack2;
  std::string attack3;
  std::string attack4;
  std::string reload;
  std::string skill1;
  std::string skill2;
  std::string skill3;
  std::string skill4;
  std::shared_ptr<engine::AudioClip> atk123;
  std::shared_ptr<engine::AudioClip> atk4;
  std::shared_ptr<engine::AudioClip> skill3Audio;  // the aimed shot's

  OmrikAnim() { traps.reserve(kMaxTraps + 1); }

  void OnSpawn() override;
  void Move() override;
  void Die() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void OnStart(engine::TrackEntry& trackEntry) override;
  void KnockBack() override;
  void StartThroughAway(float timeEfx) override;
  void Tied(float time) override;
  void Stun(float time) override;
  void Skill1() override;
  void Skill2() override;
  void Skill3() override;
  void Skill4() override;
  [[nodiscard]] bool KeepsAttackCountWhenHit() const override { return true; }

  void Reload();
  engine::Routine OnReload(float seconds);
  engine::Routine AddSpeedAttack4();
  engine::Routine SpawnSkill41();

  // The far end of the aim line in his own frame: the visible edge ahead of the muzzle plus a
  // margin, measured in world units through the camera, so it is the same on every screen.
  [[nodiscard]] engine::Vector3 AimLineEnd() const;
  // A trap ended by itself: its entry leaves the list, if it is still there.
  void ForgetTrap(const OmrikTrap& ended, std::uint32_t life);

 protected:
  [[nodiscard]] int ComboLength() const override { return kShots; }
  [[nodiscard]] const std::string& AttackClip(int number) const override;
  [[nodiscard]] const std::shared_ptr<engine::AudioClip>* AttackAudio(int number) const override;
  void BasicHit(int number) override;
  void OnClipEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
  [[nodiscard]] bool HidesBody(const std::string& clip) const override { return clip == skill4; }
  bool NextStage(const std::string& clip) override;
  [[nodiscard]] bool HoldsAttackLock() const override { return onReload; }

 private:
  void StopLaser();
  void DrawAimLine();
  void FireAimedShot();
  void PlaceTrap();
  void SpawnShell(const engine::Template* shell, float rise);
  // A barrage cut short shows the ground marker again (the hurtbox comes back through the
  // shared routines); a thrown hero keeps it hidden until the throw lands.
  void CutUltimate();
  // Still only reloading: no skill, dash, stun, push or throw holds him.
  [[nodiscard]] bool JustReloading() const;

  bool inUltimate_ = false;
};

}  // namespace game
