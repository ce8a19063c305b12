// The gunner's shots: the bullets of his gun cycle, the bouncing grenade and its blasts, the aim
// line on his own object and the aimed shot. Each pooled one takes its side from his tag and his
// lane when it starts (one pooled object may serve either side in turn), moves on its own and
// returns itself to the skill pool when it ends. They face right at a positive x scale.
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
class Collider2D;
class GameObject;
class LineRenderer;
class Rigidbody2D;
class Template;
class Transform;
}  // namespace engine

namespace game {

class OmrikAnim;
class RangeWeapon;

// The size his shots are drawn at; the sign of x is the direction.
inline constexpr float kOmrikShotScale = 0.28f;

// A shot of the gun cycle: flies straight until it is farther than his `range` from where it left.
class OmrikNormalBullet final : public PoolPrefab {
 public:
  RangeWeapon* weapon = nullptr;
  float speed = 0;  // per second
  engine::Vector3 firstPos{};
  bool isMoveLeft = false;
  OmrikAnim* omrik = nullptr;

  void OnSpawn(OmrikAnim& owner, engine::Vector3 start, bool moveLeft);
  void OnSpawn() override { PoolPrefab::OnSpawn(); }
  void OnDespawn() override;
  void Update() override;
};

// The grenade: thrown up, slides along, blasts at each of its first three landings on the line of
// his feet, and once more at the third, where it ends.
class OmrikSkill1 final : public PoolPrefab {
 public:
  static constexpr int kBounces = 3;
  static constexpr float kThrowForce = 470;
  // Each later bounce gets the first bounce's force / count x this.
  static constexpr float kBounceKeep = 1.4f;

  float speedRotate = 0;  // degrees a frame
  float speed = 0;        // per second, sideways
  const engine::Template* skill1Efx = nullptr;
  engine::Vector2 firstForce{};
  OmrikAnim* omrik = nullptr;
  bool isMoveLeft = false;
  bool under = false;
  engine::Vector3 firstPos{};  // his position at the throw: its y is the ground line
  int count = 0;
  std::shared_ptr<engine::AudioClip> skill1Audio;
  engine::Rigidbody2D* body2D = nullptr;

  void OnSpawn(OmrikAnim& owner, engine::Vector3 pos, bool moveLeft);
  void OnSpawn() override;
  void OnDespawn() override;
  void Update() override;

 private:
  void Blast(int index);
};

// One blast of the grenade: hits what touches it while its clip plays, harder the later it comes.
class OmrikBulletSkill1 final : public EntityAnim {
 public:
  std::string explo;
  RangeWeapon* weapon = nullptr;
  float damageIncrease = 0;  // share of his damage added per blast index
  OmrikAnim* omrik = nullptr;
  int index = 0;

  void OnSpawn(OmrikAnim& owner, engine::Vector3 pos, int blastIndex);
  void OnSpawn() override;
  void OnDespawn() override;
  engine::Routine Despawn(float seconds);
};

// The aim line of skill 2, a part of the gunner: starts at its designer width and thins every
// frame until it is hidden; its width never goes below 0.
class OmrikSkill2 final : public engine::Component {
 public:
  static constexpr float kThinning = 0.015f;  // a frame

  float lineWidth = 0;
  OmrikAnim* omrik = nullptr;
  engine::LineRenderer* line = nullptr;
  engine::RoutineHandle laser;

  void OnSpawn();
  void StopLaser();
  engine::Routine OnLaser();
};

// The aimed shot: flies its own range; its first touch of an opponent within one lane speeds its
// owner up for a moment.
class OmrikSkill2Bullet final : public PoolPrefab {
 public:
  static constexpr float kSpeedRate = 0.15f;
  static constexpr float kSpeedSeconds = 0.75f;

  float range = 0;
  float speed = 0;      // per second
  float tailSpeed = 0;  // per second, the trail's extra speed at the start
  engine::GameObject* tail = nullptr;
  float tailA = 0;  // per second taken off the trail's extra speed every frame
  RangeWeapon* weapon = nullptr;
  float tempTailSpeed = 0;
  engine::Vector3 firstPos{};
  bool isMoveLeft = false;
  OmrikAnim* omrik = nullptr;
  bool addedSpeed = false;  // this shot's bonus is running

  void OnSpawn(OmrikAnim& owner, engine::Vector3 start, bool moveLeft);
  void OnSpawn() override;
  void OnDespawn() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  engine::Routine BonusWindow();
};

}  // namespace game
