// The shadow ninja's finishing blade: an area weapon that keeps the heroes inside it and hits each
// of them once per strike, harder (x1.2) on a hero at or below 30 % of its maximum HP. It passes
// neither the item flags nor an attacker.
#pragma once

#include <vector>

#include "game/combat/weapon/Weapon.hpp"

namespace game {

class PlayerAnim;

class DrommAtkWeapon final : public Weapon {
 public:
  // At or below this share of its maximum HP a hero takes the heavier amount.
  static constexpr float kLowHealthShare = 0.3f;
  static constexpr float kLowHealthFactor = 1.2f;

  // The heroes inside the area, one entry per hurtbox that entered (a hero with two hurtboxes
  // is listed twice, but struck once).
  std::vector<PlayerAnim*> enemys;

  DrommAtkWeapon();

  // What a strike of `damage` deals to `target`.
  [[nodiscard]] static int AmountFor(const PlayerAnim& target, int damage);

  void DealDamage(int damage) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  // A weapon taken off the battlefield hears no exits while it is away: it starts over empty.
  void OnDisable() override;

 private:
  // The hurtbox each entry of `enemys` came in with.
  std::vector<engine::Collider2D*> colliders_;
  // The copy a strike walks, and the heroes it already struck; kept to spare the heap.
  std::vector<PlayerAnim*> walk_;
  std::vector<engine::Collider2D*> walkColliders_;
  std::vector<PlayerAnim*> struck_;
};

}  // namespace game
