// The duelist's heal zone, opened where a fully lit imprint was: for its lifetime it heals, a
// tick at a time and the first at once, every hero of her side standing in it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"

namespace engine {
class Collider2D;
}

namespace game {

class PlayerAnim;

class SelvaneSkill4Anim final : public EntityAnim {
 public:
  std::string idle;       // designer: the zone's looping clip
  int ticks = 0;          // designer: heals per zone
  float tickSeconds = 0;  // designer: scaled seconds between heals
  float healRate = 0;     // designer: share of maxHP a heal gives
  // The heroes to heal, one entry per entering collider.
  std::vector<PlayerAnim*> inside;

  // Opens the zone at `position`.
  void OnSpawn(engine::Vector3 position);
  void OnSpawn() override;
  void OnDespawn() override;
  void Idle() override;
  engine::Routine Despawn();

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  // The zone's tag and the collider's tag name the same side.
  [[nodiscard]] bool Heals(const engine::Collider2D& other) const;
  void Heal(PlayerAnim& hero) const;
};

}  // namespace game
