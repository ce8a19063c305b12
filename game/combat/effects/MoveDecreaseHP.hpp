// The floating damage number: rises for 40 frames, slowing each frame, then ends.
#pragma once

#include "engine/ui/Text.hpp"
#include "game/combat/effects/PooledEffect.hpp"

namespace game {

class MoveDecreaseHP final : public PooledEffect {
 public:
  float startSpeed = 0.05f;
  engine::Text* text = nullptr;

  static constexpr int kFrames = 40;
  static constexpr float kSlowdown = 0.9f;

  void OnSpawn() override;

 private:
  engine::Routine Rise();
};

}  // namespace game
