// A pooled sound player of the sound manager: plays one clip, once or looping for a time, then
// goes back to its pool.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/combat/effects/PooledEffect.hpp"

namespace game {

class ControlEffectAudio final : public PooledEffect {
 public:
  ControlEffectAudio() : PooledEffect(true) {}
  engine::AudioSource* source = nullptr;

  void OnSpawn() override { PooledEffect::OnSpawn(); }
  void OnSpawn(const std::shared_ptr<engine::AudioClip>& clip, float volumn, float time, bool isLoop);
};

}  // namespace game
