// A slash wave of the duelist's skill 3: it leaves her wave point along her facing, moves a fixed
// distance a frame whatever the frame time, hits through its contact weapon the opposing heroes
// it touches in its lanes, and ends after its travel.
#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace game {

class RangeWeapon;
class SelvaneAnim;

class SelvaneSkill3 final : public PoolPrefab {
 public:
  RangeWeapon* weapon = nullptr;  // designer: a child with the wave's trigger
  float maxRange = 0;             // designer: travel after which the wave ends
  float speed = 0;                // designer: distance a frame
  float scale = 1;                // designer: the wave's drawn size
  bool moveLeft = false;
  SelvaneAnim* selvane = nullptr;

  // Sends the wave from `position` for `hero`: her facing, her side, her lane and the damage of
  // her fourth skill rate, taken once here.
  void OnSpawn(SelvaneAnim& hero, engine::Vector3 position);
  void OnSpawn() override { PoolPrefab::OnSpawn(); }
  void OnDespawn() override;
  engine::Routine OnMove();
};

}  // namespace game
