// What the short-lived pooled effects share: an end routine started at spawn, and an end that
// returns the object to the pool it came from.
#pragma once

#include "engine/core/GameObject.hpp"
#include "game/core/pool/PoolPrefab.hpp"
#include "game/core/pool/SpawnPool.hpp"

namespace game {

class PooledEffect : public PoolPrefab {
 public:
  void OnDespawn() override {
    PoolPrefab::OnDespawn();
    if (onlyWhileActive_ && !gameObject()->activeInHierarchy()) return;
    if (SpawnPool* pool = owningPool()) pool->Despawn(this);
  }

 protected:
  // A second end after the object was already returned is ignored by the kinds that ask for it.
  explicit PooledEffect(bool onlyWhileActive = false) : onlyWhileActive_(onlyWhileActive) {}

  engine::Routine EndAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    OnDespawn();
  }
  engine::RoutineHandle endRoutine_;

 private:
  bool onlyWhileActive_;
};

}  // namespace game
