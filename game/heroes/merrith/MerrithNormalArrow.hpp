// Merrith's bolt: one class for her basic shots, both skill-1 shots and the skill-3 bolt that
// pushes back. It takes its side, lane and attacker from her when it starts (one pooled bolt may
// serve either side in turn), flies straight until it has covered her range, and its projectile
// weapon hits what it touches. Its hits name her, so they feed the mark on their victims.
#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "game/combat/EntityAnim.hpp"

namespace game {

class MerrithAnim;
class RangeWeapon;

class MerrithNormalArrow final : public EntityAnim {
 public:
  // The bolt's looping clip plays this much faster than the state's speed.
  static constexpr float kIdleTimeScale = 4.0f;

  std::string idle;
  bool isMoveLeft = false;
  MerrithAnim* merrith = nullptr;
  engine::Vector3 firstPos{};
  RangeWeapon* weapon = nullptr;
  float speed = 0;  // per second

  // Starts the bolt for `owner` at `pos`, flying left when `moveLeft`; the owner then sets its
  // weapon's damage.
  void OnSpawn(MerrithAnim& owner, engine::Vector3 pos, bool moveLeft);
  void OnSpawn() override;
  void OnDespawn() override;
  void Idle() override;
  void Update() override;
};

}  // namespace game
