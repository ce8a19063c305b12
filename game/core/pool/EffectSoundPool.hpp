// Holder of the pool of the sound players of the sound manager; they play on through a pause.
#pragma once

#include "game/core/pool/PoolHolder.hpp"

namespace game {

class EffectSoundPool final : public PoolHolder<EffectSoundPool> {
 public:
  void Awake() override { CreatePool(engine::TimeDomain::Interface); }
};

}  // namespace game
