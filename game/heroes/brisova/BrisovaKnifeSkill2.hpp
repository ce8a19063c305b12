// A falling knife of skill 2: it drops straight down onto the bottom edge of its owner's lane,
// hitting what it touches on the way, lies there for a while and vanishes.
#pragma once

#include <string>

#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"

namespace game {

class BrisovaAnim;
class RangeWeapon;

class BrisovaKnifeSkill2 final : public EntityAnim {
 public:
  // From this high above its ground line on it shows its ground animation.
  static constexpr float kGroundShowHeight = 0.25f;

  std::string skill2;    // designer: falling, looping
  std::string skill2_2;  // designer: on the ground, looping
  RangeWeapon* weapon = nullptr;  // designer: on its own object
  float speed = 0;                // designer: world units a second
  float timeDespawn = 0;          // designer: seconds on the ground
  BrisovaAnim* brisova = nullptr;

  void OnSpawn(BrisovaAnim& owner, engine::Vector3 position);
  void OnDespawn() override;
  void Idle() override;
  void OnGround();
  void Update() override;
  engine::Routine Despawn();

 private:
  bool grounded_ = false;  // its ground animation plays
  bool resting_ = false;   // it lies below its line and counts down
};

}  // namespace game
