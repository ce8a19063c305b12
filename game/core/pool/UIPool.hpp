// Holder of the pool of menu list rows and menu particle effects. Unlike the other holders it
// makes its pool when the start-up component calls OnStart, before the screens that fill their
// lists from it start.
#pragma once

#include "game/core/pool/PoolHolder.hpp"

namespace game {

class UIPool final : public PoolHolder<UIPool> {
 public:
  void OnStart() { CreatePool(engine::TimeDomain::Interface); }
};

}  // namespace game
