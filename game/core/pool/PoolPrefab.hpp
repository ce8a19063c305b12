// Base of everything a pool hands out: heroes, projectiles, skill objects, marks, effects, sound
// players and menu rows. It carries the lane hit detection compares, and the two steps every
// pooled object's life is framed by.
#pragma once

#include <cstddef>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"  // every pooled object works on its own object

namespace game {

class SpawnPool;

class PoolPrefab : public engine::Component {
 public:
  PoolPrefab() = default;
  ~PoolPrefab() override;
  PoolPrefab(const PoolPrefab&) = delete;
  PoolPrefab& operator=(const PoolPrefab&) = delete;

  // Depth lane the object stands in; 0 is the lowest row on screen.
  int lane = 0;

  // The pool does not call these: the spawner calls OnSpawn once it has placed the object and set
  // its fields, and an object that ends itself calls its own OnDespawn, which returns it to its
  // pool. Overrides call the base first.
  virtual void OnSpawn() {}
  virtual void OnDespawn() {}

  // The pool this instance belongs to for its whole life; null for an object built outside one.
  [[nodiscard]] SpawnPool* owningPool() const { return pool_; }

 private:
  friend class SpawnPool;
  SpawnPool* pool_ = nullptr;
  std::size_t subPool_ = 0;
};

}  // namespace game
