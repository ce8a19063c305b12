// Holder of the pool of the player's heroes.
#pragma once

#include "game/core/pool/PoolHolder.hpp"

namespace game {

class PlayerPool final : public PoolHolder<PlayerPool> {
 public:
  void Awake() override {
    CreatePool(engine::TimeDomain::Game);
    pool->carriedRoom = SpawnPool::kHeroCarriedRoom;
  }
};

}  // namespace game
