// The gunner's traps and barrage: a trap slides out, arms itself and explodes in three stages
// when an opponent steps near it; the shells of his ultimate fly from one point of his to another
// and blast where they land. Each takes its side from his tag and his lane when it starts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace engine {
class BoxCollider2D;
class Collider2D;
class ParticleSystem;
class SkeletonRenderer;
class Template;
}  // namespace engine

namespace game {

class MeleeWeapon;
class OmrikAnim;
class Weapon;

// A trap: 40 shrinking slide steps, then armed (its trigger on, idling) until an opponent within
// one lane touches it; then three stages, the last of which hits everything in its area. It ends
// after its third stage or its `timeDespawn`, whichever comes first.
class OmrikTrap final : public EntityAnim {
 public:
  static constexpr int kSlideSteps = 40;
  static constexpr float kSlideStepSeconds = 0.01f;
  static constexpr float kSlideKeep = 0.9f;  // each step is this share of the one before

  std::string idle;
  std::string explo1;
  std::string explo2;
  std::string explo3;
  engine::BoxCollider2D* trapCollider = nullptr;
  OmrikAnim* omrik = nullptr;
  MeleeWeapon* weapon = nullptr;
  float speed = 0;  // the first slide step
  bool moveLeft = false;
  float timeDespawn = 0;
  engine::RoutineHandle moveCoroutine;
  std::shared_ptr<engine::AudioClip> skill21Audio;
  std::shared_ptr<engine::AudioClip> skill22Audio;
  const engine::Template* expEfx = nullptr;
  // Its figure lies on the ground: under the feet of heroes in its lane, over those behind it.
  engine::SkeletonRenderer* figure = nullptr;
  // Counts this object's lives, so its owner can tell the trap he placed from a later one.
  std::uint32_t life = 0;

  void OnSpawn(OmrikAnim& owner);
  void OnSpawn() override;
  void OnDespawn() override;
  void Idle() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void OnStart(engine::TrackEntry& trackEntry) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  engine::Routine Move();
  engine::Routine DespawnByTime();
  void OnExplosive();
  void Explo1();
  void Explo2();
  void Explo3();

  [[nodiscard]] bool Exploding() const { return exploding_; }

 private:
  void Stage(const std::string& clip, const std::shared_ptr<engine::AudioClip>& sound);

  bool exploding_ = false;
};

// The look and sound of a trap's last stage; it deals nothing.
class OmrikSkill3Exp final : public PoolPrefab {
 public:
  OmrikAnim* omrik = nullptr;
  engine::ParticleSystem* partical = nullptr;
  std::shared_ptr<engine::AudioClip> skill4Audio;

  void OnSpawn(OmrikAnim& owner, engine::Vector3 pos);
  void OnSpawn() override;
  void OnDespawn() override;
  engine::Routine DespawnByTime();
};

// A shell of the barrage: flies along the line from his start point to his target point until
// it reaches the target, then becomes its blast.
class OmrikSkill4Bullet final : public PoolPrefab {
 public:
  OmrikAnim* omrik = nullptr;
  float speed = 0;  // per second
  engine::Vector3 posExplo{};
  engine::Vector3 direction{1, 0, 0};  // unit length
  const engine::Template* explo = nullptr;
  bool isTheLastest = false;  // designer: its blast hits harder

  void OnSpawn(OmrikAnim& owner, engine::Vector3 pos);
  void OnSpawn() override { PoolPrefab::OnSpawn(); }
  void OnDespawn() override;
  void Update() override;
  // The shell has come to its target: at or past it along its flight (for a shell that falls,
  // down to the target's height).
  [[nodiscard]] bool Arrived() const;
};

// A shell's blast: one frame after it appears it hits everything inside its area.
class OmrikSkill4Exp final : public PoolPrefab {
 public:
  static constexpr float kLastShellFactor = 1.5f;

  OmrikAnim* omrik = nullptr;
  engine::ParticleSystem* partical = nullptr;
  Weapon* weapon = nullptr;
  bool isLastest = false;
  std::shared_ptr<engine::AudioClip> skill4Audio;

  void OnSpawn(OmrikAnim& owner, engine::Vector3 pos, bool isLatest);
  void OnSpawn() override;
  void OnDespawn() override;
  engine::Routine DealDamage();
  engine::Routine DespawnByTime();
};

}  // namespace game
