// The Cinderplate aura: a burning ring on the hero that used the item. Once a second, five times,
// it burns every computer hero inside it and in its lane window; each victim loses a share of its
// own maximum HP (the weapon's burning flag), while the amount passed, a share of the wearer's
// maximum HP, feeds the heal, the counters and the armour test of the damage operation. The burn
// names no attacker, so it is never reflected and advances no marks.
#pragma once

#include "engine/core/Routine.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace engine {
class CircleCollider2D;
}  // namespace engine

namespace game {

class AuraWeapon;
class PlayerAnim;

class Cinderplate final : public PoolPrefab {
 public:
  // Rules of the aura: five burns a second apart, the first at once; each passes 2 % of the
  // wearer's maximum HP.
  static constexpr int kBurns = 5;
  static constexpr float kBurnSeconds = 1.0f;
  static constexpr float kBurnRate = 0.02f;

  engine::CircleCollider2D* col = nullptr;  // designer: the aura's area
  AuraWeapon* weapon = nullptr;             // designer: on a child, burning, with no attacker
  PlayerAnim* parent = nullptr;             // the hero wearing the aura, found at spawn

  // Called once the item has put the aura on its hero: the user's side, the wearer, the burns.
  void OnSpawn() override;
  // Back to its pool; a second end does nothing.
  void OnDespawn() override;
  void Update() override;

 private:
  engine::Routine Burn();
  void FollowLane();
};

}  // namespace game
