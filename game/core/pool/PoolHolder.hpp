// What the six pool holders share: a static `pool` per holder class, filled with a SpawnPool made
// on the holder's own object. The holder also puts its object in the time domain its pool's
// objects live in, so a pause freezes battlefield pools and leaves sound and menu pools running.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "game/core/pool/SpawnPool.hpp"

namespace game {

template <class Holder>
class PoolHolder : public engine::Component {
 public:
  inline static SpawnPool* pool = nullptr;

  void OnDestroy() override {
    if (pool != nullptr && pool->gameObject() == gameObject()) pool = nullptr;
  }

 protected:
  void CreatePool(engine::TimeDomain domain) {
    if (pool != nullptr && pool->gameObject() == gameObject()) return;  // a second start call
    gameObject()->SetDomain(domain);
    pool = gameObject()->AddComponent<SpawnPool>();
  }
};

}  // namespace game
