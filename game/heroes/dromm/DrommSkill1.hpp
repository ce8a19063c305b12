// The shadow ninja's shuriken, thrown by him, by his shadow and by his skill-4 flankers: it spins,
// flies straight along his facing (a flanker's diagonally downward), strikes with his skill-1
// damage and goes back to the skill pool beyond its range.
#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "game/combat/EntityAnim.hpp"

namespace game {

class DrommAnim;
class RangeWeapon;

class DrommSkill1 final : public EntityAnim {
 public:
  // How fast the spin clip plays.
  static constexpr float kSpinSpeed = 2.8f;

  std::string idle;               // designer: the spinning clip
  RangeWeapon* weapon = nullptr;  // designer: a DrommSkill1Weapon
  float speed = 0;                // designer: units a second
  float range = 0;                // designer: how far from its spawn point it flies
  DrommAnim* dromm = nullptr;     // the hero whose shuriken it is
  bool isMoveLeft = false;
  bool isSkill4 = false;          // a flanker's: it flies diagonally down
  engine::Vector3 firstPos{};

  void OnSpawn() override;
  // Starts the throw for `hero` at `position`.
  void OnSpawn(DrommAnim& hero, engine::Vector3 position, bool moveLeft, bool skill4);
  void OnDespawn() override;
  void Idle() override;
  void Update() override;

  // The unit direction of its flight.
  [[nodiscard]] engine::Vector3 Direction() const;
};

}  // namespace game
