// The tornado of the swordsman's charged thrust: it leaves where he stands along his facing, moves
// a fixed distance a frame, hits through its weapon the opposing heroes it touches in his lane
// (with the damage of his skill 1, critical or not, fixed at the throw) and ends after its travel.
#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"

namespace game {

class KaernoAnim;
class RangeWeapon;

class KaernoTornador final : public EntityAnim {
 public:
  std::string idle;               // designer: the looping clip
  KaernoAnim* kaerno = nullptr;   // the hero that threw it
  RangeWeapon* weapon = nullptr;  // designer: its hit area
  float maxRange = 0;             // designer: travel after which it ends
  float speed = 0;                // designer: distance a frame
  float timeDespawn = 0;          // designer: lifetime of the timed placement
  bool moveLeft = false;

  void OnSpawn() override;
  void OnDespawn() override;
  void Idle() override;

  // The throw: placed at `position` for `hero`, facing `isLeft`, and moving at once.
  void OnSpawn(KaernoAnim& hero, engine::Vector3 position, bool isLeft);
  // The placement alone: side, lane and damage from the hero, not moving.
  void OnSpawn(KaernoAnim& hero, engine::Vector3 position);
  // The placement, standing, then back to the pool after timeDespawn, whatever `time` says. The
  // hero throws his tornado and never places one this way.
  engine::Routine OnSpawn(KaernoAnim& hero, engine::Vector3 position, float time);
  engine::Routine OnMove();
  void Move();
};

}  // namespace game
