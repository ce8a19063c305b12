// Holder of the pool of the particle effects of hits, skills and item use.
#pragma once

#include "game/core/pool/PoolHolder.hpp"

namespace game {

class EffectPool final : public PoolHolder<EffectPool> {
 public:
  void Awake() override { CreatePool(engine::TimeDomain::Game); }
};

}  // namespace game
