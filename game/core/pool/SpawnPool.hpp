// The object pool: instances of templates that come and go during play are made once and then
// reused, so a match creates nothing once every template has been seen at its busiest.
//
// Each template gets its own sub-pool, keyed by the template object itself, in the order the
// templates were first spawned. An instance belongs to one sub-pool for its whole life; it is
// either in use (active, in the out lists) or idle (inactive, waiting oldest first). Spawn and
// Despawn neither call OnSpawn/OnDespawn nor allocate once the lists have grown to the busiest
// moment so far.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/KnownCast.hpp"
#include "engine/core/Template.hpp"
#include "engine/core/Transform.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace game {

class SpawnPool final : public engine::Component {
 public:
  SpawnPool() = default;
  ~SpawnPool() override;
  SpawnPool(const SpawnPool&) = delete;
  SpawnPool& operator=(const SpawnPool&) = delete;

  // An instance of the template, under the pool's own object. A reused one stands at the world
  // origin with no rotation, a new one at the pool object's position; the spawner places it. Null
  // (with a log line) when the template's root carries no PoolPrefab.
  [[nodiscard]] PoolPrefab* Spawn(const engine::Template& prefab);
  // The same, moved under `parent` keeping its world position (null parent: the pool's object).
  [[nodiscard]] PoolPrefab* Spawn(const engine::Template& prefab, engine::Transform* parent);

  // Spawn, typed. An instance whose PoolPrefab is not a T goes straight back, with a log line,
  // and the result is null.
  template <class T>
  [[nodiscard]] T* SpawnAs(const engine::Template& prefab, engine::Transform* parent = nullptr) {
    static_assert(std::is_base_of_v<PoolPrefab, T>, "pooled objects derive from PoolPrefab");
    PoolPrefab* spawned = Spawn(prefab, parent);
    if (spawned == nullptr) return nullptr;
    if (T* typed = engine::KnownCast<T>(spawned)) return typed;
    ReturnWrongType(*spawned);
    return nullptr;
  }

  // Room each instance's own object keeps, beyond its built children, for the pooled objects a
  // fight hangs on it (a hero's marks, ties, auras and hit sparks, which stay its children when
  // they go back to their pools): set by the pools of heroes, so hanging one never grows a
  // hero's child list mid-fight.
  std::size_t carriedRoom = 0;
  // Room enough for every kind a fight hangs on a hero at its pool's size (32 hit sparks, 12
  // crossbow marks, 12 ties, the other marks and item auras).
  static constexpr std::size_t kHeroCarriedRoom = 128;

  // Makes idle instances of the template until it has `count` in all, so the spawns of a match
  // up to that many reuse instead of building. Gives back how many it made.
  std::size_t Prewarm(const engine::Template& prefab, std::size_t count);

  // Back to its sub-pool, inactive, under whatever parent it has now. An idle instance or one of
  // another pool is only logged.
  void Despawn(PoolPrefab* instance);
  // Every instance in use, in spawn order.
  void DespawnAll();

  // Instances in use.
  [[nodiscard]] int Count() const { return static_cast<int>(out_.size()); }
  // Instances made from the template so far, in use or idle.
  [[nodiscard]] std::size_t InstanceCount(const engine::Template& prefab) const;
  // The holder object's name without "Pool" and "(Clone)", as the messages show it.
  [[nodiscard]] std::string PoolName() const;

 private:
  friend class PoolPrefab;

  struct SubPool {
    const engine::Template* prefab = nullptr;
    std::vector<PoolPrefab*> out;   // in the order they were taken
    std::vector<PoolPrefab*> idle;  // oldest first
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  [[nodiscard]] std::size_t FindSubPool(const engine::Template& prefab) const;
  [[nodiscard]] std::size_t CreateSubPool(const engine::Template& prefab);
  [[nodiscard]] PoolPrefab* CreateInstance(std::size_t subPool);
  [[nodiscard]] bool InUse(const PoolPrefab& instance) const;
  void ReturnWrongType(PoolPrefab& instance);
  // An instance being destroyed: drop every reference to it.
  void Forget(PoolPrefab& instance);

  std::vector<SubPool> subPools_;
  std::vector<PoolPrefab*> out_;           // every instance in use, in spawn order
  std::vector<PoolPrefab*> despawnWalk_;   // the copy DespawnAll walks
  std::size_t instanceCount_ = 0;
  bool despawningAll_ = false;
};

}  // namespace game
