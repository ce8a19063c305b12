// Holder of the pool of the computer heroes.
#pragma once

#include "game/core/pool/PoolHolder.hpp"

namespace game {

class EnemyPool final : public PoolHolder<EnemyPool> {
 public:
  void Awake() override {
    CreatePool(engine::TimeDomain::Game);
    pool->carriedRoom = SpawnPool::kHeroCarriedRoom;
  }
};

}  // namespace game
