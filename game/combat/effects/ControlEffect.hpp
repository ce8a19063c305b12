// A particle burst on the battlefield (hits, the item-use flash); ends after its particle
// system's duration.
#pragma once

#include "engine/render/ParticleSystem.hpp"
#include "game/combat/effects/PooledEffect.hpp"

namespace game {

class ControlEffect final : public PooledEffect {
 public:
  engine::ParticleSystem* particle = nullptr;
  // Height range of the burst above its parent.
  static constexpr float kMinHeight = 0.47f;
  static constexpr float kMaxHeight = 0.74f;

  void OnSpawn() override;
};

// The same on a menu screen; ends after `time` seconds.
class ControlEffectUI final : public PooledEffect {
 public:
  engine::ParticleSystem* particle = nullptr;
  float time = 1.0f;

  void OnSpawn() override;
};

}  // namespace game
