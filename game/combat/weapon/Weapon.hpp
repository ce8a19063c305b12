// The base of every weapon: a trigger area on a hero, a projectile or a skill object that decides
// whom it may hit (the side by tag and layer, the depth by lane) and hands each hit to the
// target's damage operation with its own status effect, the hit's origin and the attacker.
#pragma once

#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "game/combat/Effect.hpp"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class IEntity;
class PlayerAnim;
class PoolPrefab;

class Weapon : public engine::Component {
 public:
  // Physics layers of the two sides' weapons and hurtboxes.
  static constexpr int kPlayerWeaponLayer = 8;
  static constexpr int kEnemyWeaponLayer = 9;
  static constexpr int kPlayerLayer = 10;
  static constexpr int kEnemyLayer = 11;
  // Triggers that take only their own side's heroes: a blade returning to its thrower, a knife
  // on the ground its thrower picks up, a zone that heals.
  static constexpr int kPlayerOwnSideLayer = 12;
  static constexpr int kEnemyOwnSideLayer = 13;
  [[nodiscard]] static int OwnSideLayer(bool userSide) { return userSide ? kPlayerOwnSideLayer : kEnemyOwnSideLayer; }

  // Sets which of these layers meet in the running engine's physics. Every weapon and skill
  // trigger takes only a collider tagged with the other side (a hurtbox on that side's layer),
  // so a weapon meets neither a weapon nor its own side's hurtboxes; an own-side trigger meets
  // its own side's hurtboxes only. A pair no handler would ever take is never made.
  static void SetUpLayers();

  // The status effect the hit applies, its duration (seconds; a force factor for ThrownAway;
  // frames for KnockBack) and the slow rate.
  Effect efx = Effect::None;
  float timeEfx = 0;
  float rateSlow = 0;
  // The weapon's depth row; hero kits copy the owner's lane into it when an animation starts.
  int lane = 0;
  // Width of the lane window (designer): 3 or 2 reach one row up and down, 1 or 0 only the own row.
  int numberLane = 0;
  // The pooled object the weapon belongs to; its world position is where every hit comes from
  // (designer).
  PoolPrefab* owner = nullptr;
  bool isBloodScent = false;
  // The burning-armour aura's weapon: the victim loses a share of its own maximum HP (designer).
  bool isCinderplate = false;
  // The attacking hero; may be absent.
  PlayerAnim* player = nullptr;

  // Called by the weapon's owner at the moment of the hit.
  virtual void DealDamage(int /*damage*/) {}

  // Whether a target on `targetLane` stands inside the lane window.
  [[nodiscard]] bool InLaneWindow(int targetLane) const;
  // Where the hit comes from: the owner's world position (the weapon's own without an owner).
  [[nodiscard]] engine::Vector3 Origin() const;

  // The damage receiver on an object or above it; null when there is none.
  [[nodiscard]] static IEntity* ReceiverOf(const engine::GameObject& object, bool includeInactive = false);
  // The pooled object on an object or above it, whose lane is the target's lane.
  [[nodiscard]] static PoolPrefab* LaneHolderOf(const engine::GameObject& object);

 protected:
  // The tag a collider must carry to be taken by a weapon on this layer: "Enemy" for the user's
  // side (layer 8), otherwise `otherwise` (a melee weapon takes nothing off its two layers, a
  // projectile takes the user's side).
  [[nodiscard]] std::string_view WantedTag(std::string_view otherwise) const;
  // The side filter and the lane window of a contact.
  [[nodiscard]] bool Accepts(const engine::Collider2D& other, std::string_view otherwise) const;
  // One hit on `target` with this weapon's settings.
  void HitReceiver(IEntity& target, int damage) const;
};

}  // namespace game
