// The tie drawn over a tied hero: shrinks and fades in eight steps of 0.1 s, then ends.
#pragma once

#include "engine/render/SpriteRenderer.hpp"
#include "game/combat/effects/PooledEffect.hpp"

namespace game {

class TiedEfx final : public PooledEffect {
 public:
  TiedEfx() : PooledEffect(true) {}
  engine::SpriteRenderer* renderer = nullptr;

  static constexpr int kSteps = 8;
  static constexpr float kStepSeconds = 0.1f;
  static constexpr float kShrinkPerStep = 0.0375f;
  static constexpr float kFadePerStep = 0.1f;
  static constexpr float kLength = 47.0f;

  void OnSpawn() override;

 private:
  engine::Routine Fade();
};

}  // namespace game
