// The dual-gun hero's shots: the bullet of his combo and double shot, the blast shot of skill 2
// and the bullets of his barrage. Each pooled one takes its side from his tag and his lane when it
// starts (one pooled object may serve either side in turn), flies straight along x and returns
// itself to the skill pool when it has flown its distance or its weapon ends it. Their art faces
// left at a positive x scale, as the heroes do.
#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace engine {
class Collider2D;
}  // namespace engine

namespace game {

class CorvelAnim;
class RangeWeapon;

// A shot of the combo or the double shot: flies until it is farther than his `range` from where
// it left. He loads its damage and BloodScent; it names him as the attacker.
class CorvelNormalBullet final : public PoolPrefab {
 public:
  RangeWeapon* weapon = nullptr;
  float speed = 0;  // designer; per second
  engine::Vector3 firstPos{};
  bool isMoveLeft = false;
  CorvelAnim* corvel = nullptr;

  void OnSpawn(CorvelAnim& owner, engine::Vector3 start, bool moveLeft);
  void OnSpawn() override { PoolPrefab::OnSpawn(); }
  void OnDespawn() override;
  void Update() override;
};

// A bullet of the barrage: his skill-4 damage, no attacker, its own range.
class CorvelSkill4Bullet final : public PoolPrefab {
 public:
  RangeWeapon* weapon = nullptr;
  float range = 0;  // designer
  float speed = 0;  // designer; per second
  engine::Vector3 firstPos{};
  bool isMoveLeft = false;
  CorvelAnim* corvel = nullptr;

  void OnSpawn(CorvelAnim& owner, engine::Vector3 start, bool moveLeft);
  void OnSpawn() override { PoolPrefab::OnSpawn(); }
  void OnDespawn() override;
  void Update() override;
};

// The blast shot: flies its range, or until it touches an opposing hero in any lane, and then
// blasts once: a frame later its flight collider goes off and its clip plays; the blast
// area becomes harmful 7 frames after that; it ends when the clip has played. Its weapon hits
// what either collider touches, once per contact.
class CorvelSkill2 final : public EntityAnim {
 public:
  // Frames from the blast's start to its area switching on.
  static constexpr int kBlastDelayFrames = 7;

  std::string idle;   // designer: the clip looping in flight
  std::string explo;  // designer: the blast's clip
  RangeWeapon* weapon = nullptr;
  float range = 0;  // designer
  float speed = 0;  // designer; per second
  bool isExplo = false;
  engine::Vector3 firstPos{};
  bool isMoveLeft = false;
  CorvelAnim* corvel = nullptr;
  engine::Collider2D* col1 = nullptr;  // the shot's circle, on in flight
  engine::Collider2D* col2 = nullptr;  // the blast's area, off until the blast

  void OnSpawn(CorvelAnim& owner, engine::Vector3 start, bool moveLeft);
  void OnSpawn() override;
  void OnDespawn() override;
  void Idle() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  engine::Routine Explo();
  engine::Routine OnExplo();
  engine::Routine Despawn(float seconds);

  // Asks for the blast; only the first request of a flight counts.
  void RequestBlast();
  // The blast has been asked for (it may not have begun yet).
  [[nodiscard]] bool BlastPending() const { return blastRequested_; }

 private:
  bool blastRequested_ = false;
};

}  // namespace game
