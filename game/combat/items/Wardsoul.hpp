// The Wardsoul guard: it stands over the hero that used the item, in that hero's lane, and takes
// the next hit in the hero's place. Its hurtbox is a trigger on a direct child, tagged "Player",
// so the computer side's weapons take it and find the guard as the receiver. The first hit or
// the timer, whichever comes first, ends it and makes the hero targetable again.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/combat/IEntity.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace game {

class PlayerAnim;

class Wardsoul final : public PoolPrefab, public IEntity {
 public:
  // How long a guard waits for its hit.
  static constexpr float kLifeSeconds = 7.0f;

  // Called once the item has put the guard on its hero: finds the hero, starts the timer.
  void OnSpawn() override;
  // Ends the guard: back to its pool, the hero's hurtbox shown again. A second end (the timer
  // after a hit, a hit after the timer) finds the guard put away and does nothing.
  void OnDespawn() override;
  // Any hit, whatever its damage, effect or attacker, ends the guard and does nothing else.
  void ReceiveDamage(int _damage, Effect efx, float timeEfx, float rateSlow, engine::Vector3 firstPos,
                     bool _isBloodScent, bool isCinderplate, PlayerAnim* enemy) override;

  void Update() override;
  void OnDisable() override;

  // The hero the guard stands over; null once it has ended.
  [[nodiscard]] PlayerAnim* wearer() const { return wearer_; }

 private:
  engine::Routine Timer();
  PlayerAnim* wearer_ = nullptr;
};

}  // namespace game
