// Holder of the pool of projectiles, skill objects, item guards and auras, marks, the tie visual and floating damage numbers.
#pragma once

#include "game/core/pool/PoolHolder.hpp"

namespace game {

class SkillPool final : public PoolHolder<SkillPool> {
 public:
  void Awake() override { CreatePool(engine::TimeDomain::Game); }
};

}  // namespace game
