// A pooled instance that is destroyed after all (its object was parked under a parent that went
// away) takes itself out of its pool, so the pool never hands out a dead object.
#include "game/core/pool/PoolPrefab.hpp"

#include "game/core/pool/SpawnPool.hpp"

namespace game {

PoolPrefab::~PoolPrefab() {
  if (pool_ != nullptr) pool_->Forget(*this);
}

}  // namespace game
