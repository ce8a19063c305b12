// Everything a weapon can hurt: heroes and the Wardsoul guard.
#pragma once

#include "engine/core/Math.hpp"
#include "game/combat/Effect.hpp"

namespace game {

class PlayerAnim;

class IEntity {
 public:
  virtual ~IEntity() = default;
  // The hit's damage, its status effect with duration and slow rate, where the hit came from,
  // the BloodScent and burning-armour flags, and the attacking hero (null when none).
  virtual void ReceiveDamage(int _damage, Effect efx, float timeEfx, float rateSlow, engine::Vector3 firstPos,
                             bool _isBloodScent, bool isCinderplate, PlayerAnim* enemy) = 0;

 protected:
  IEntity() = default;
  IEntity(const IEntity&) = default;
  IEntity& operator=(const IEntity&) = default;
};

}  // namespace game
