// Pellis's arrows and skill objects. Each takes its side from her tag and her lane when it
// starts (one pooled arrow may serve the user's archer and then a computer one), flies or falls
// on its own and returns itself to its pool when it ends. They face right at an x scale of 1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace engine {
class Collider2D;
class Template;
}  // namespace engine

namespace game {

class PellisAnim;
class PlayerAnim;
class RangeWeapon;
class Weapon;

// The basic shot: flies straight until it is farther than her `range` from where it left.
class ControlPellisNormalArrow final : public PoolPrefab {
 public:
  RangeWeapon* weapon = nullptr;
  float speed = 0;  // per second
  engine::Vector3 firstPos{};
  bool isMoveLeft = false;
  PellisAnim* pellis = nullptr;

  void OnSpawn(PellisAnim& owner, engine::Vector3 start, bool moveLeft, int layer);
  void OnSpawn() override { PoolPrefab::OnSpawn(); }
  void OnDespawn() override;
  void Update() override;
};

// One arrow of the rain: falls along its own axis until it reaches the ground of the lane it was
// shot at.
class ControlPellisSkill2Arrow final : public PoolPrefab {
 public:
  // Lanes are this far apart above the field's lower edge.
  static constexpr float kLaneGround = 0.3f;

  RangeWeapon* weapon = nullptr;
  float speed = 0;  // per second
  const engine::Template* effect = nullptr;
  PellisAnim* pellis = nullptr;

  void OnSpawn(PellisAnim& owner);
  void OnSpawn() override { PoolPrefab::OnSpawn(); }
  void OnDespawn() override;
  void Update() override;
  // The height below which it ends.
  [[nodiscard]] float GroundHeight() const;
};

// The hawk: flies up and forward at 45 degrees, then bursts.
class PellisSkill3 final : public EntityAnim {
 public:
  static constexpr float kTilt = 22;

  std::string idle;
  float speed = 0;  // per frame
  float timeLife = 0;
  const engine::Template* Explo = nullptr;
  PellisAnim* pellis = nullptr;
  bool isMoveLeft = false;

  void OnSpawn(PellisAnim& owner, engine::Vector3 start, bool moveLeft);
  void OnSpawn() override { EntityAnim::OnSpawn(); }
  void OnDespawn() override;
  void Idle() override;
  void Update() override;
  engine::Routine Despawn();
};

// The hawk's burst: one clip, then the fan of seven arrows.
class PellisSkill3Explo final : public EntityAnim {
 public:
  static constexpr int kFanArrows = 7;

  std::string idle;
  float startRot = 0;
  float addRot = 0;
  PellisSkill3* hawk = nullptr;
  PellisAnim* pellis = nullptr;
  const engine::Template* skill3Arrow = nullptr;
  std::shared_ptr<engine::AudioClip> skill32Audio;

  void OnSpawn(PellisAnim& owner, PellisSkill3* from, engine::Vector3 position);
  void OnSpawn() override { EntityAnim::OnSpawn(); }
  void OnDespawn() override;
  void Idle() override;
  void SpawnArrow();
  engine::Routine Despawn(float seconds);
};

// A fanned arrow: flies along its angle until it drops below the ground of her lane, or, for an
// arrow fanned upwards that never comes down, until its `timeLife` is over.
class PellisSkill3Arrow final : public PoolPrefab {
 public:
  static constexpr float kLaneGround = 0.25f;

  float speed = 0;  // per second
  float timeLife = 0;
  RangeWeapon* weapon = nullptr;
  const engine::Template* effect = nullptr;
  PellisAnim* pellis = nullptr;
  float pos = 0;

  void OnSpawn(PellisAnim& owner, engine::Vector3 position, engine::Vector3 angles);
  void OnSpawn() override { PoolPrefab::OnSpawn(); }
  void OnDespawn() override;
  void Update() override;
  engine::Routine Despawn();
};

// The ultimate: stuns what it touches and, when it ends, blasts an area around its head.
class PellisSkill4Arrow final : public EntityAnim {
 public:
  static constexpr float kFieldEnd = 28;
  static constexpr float kBlastAhead = 1.4f;

  std::string idle;
  Weapon* weapon = nullptr;
  const engine::Template* explo = nullptr;
  const engine::Template* effect = nullptr;
  float range = 0;
  float timeStun = 0;
  float speed = 0;  // per second
  PellisAnim* pellis = nullptr;
  bool isMoveLeft = false;

  PellisSkill4Arrow();
  void OnSpawn(PellisAnim& owner, engine::Vector3 start, bool moveLeft);
  void OnSpawn() override { EntityAnim::OnSpawn(); }
  void OnDespawn() override;
  void Idle() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Blast();
  void Mark(PlayerAnim& target) const;

  std::vector<PlayerAnim*> blastTargets_;  // field-sized from the start: a blast allocates nothing
};

// The stun marker the blast hangs on each hero it marks.
class PellisSkill4Effect final : public PoolPrefab {
 public:
  float time = 0;

  void OnSpawn() override;
  void OnDespawn() override;
  engine::Routine Despawn();
};

// The blast's look: one clip.
class PellisSkill4Explo final : public EntityAnim {
 public:
  std::string idle;

  void OnSpawn(PellisAnim& owner, engine::Vector3 position);
  void OnSpawn() override { EntityAnim::OnSpawn(); }
  void OnDespawn() override;
  void Idle() override;
  engine::Routine Despawn(float seconds);
};

}  // namespace game
