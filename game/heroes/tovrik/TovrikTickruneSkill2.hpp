// The orb Tovrik throws with his zone: a looping figure pushed once from his hand, falling under
// its own body's gravity, that ends after his orb time. It hits nothing.
#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"

namespace game {

class TovrikAnim;

class TovrikTickruneSkill2 final : public EntityAnim {
 public:
  std::string w1;           // designer: the orb's looping clip
  engine::Vector2 force{};  // designer: x towards his facing, y upwards
  TovrikAnim* tovrik = nullptr;

  void OnSpawn(TovrikAnim& hero, bool moveLeft);
  void OnDespawn() override;
  void OnW1();

 private:
  engine::Routine Despawn(float seconds);
};

}  // namespace game
