// A ground knife of Brisova's: it lies where a thrown or big knife landed until her side picks it
// up (which makes her spin), she blinks onto it, or its time runs out. While it lies it is in its
// owner's list of knives, which her behaviour levels walk to.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"

namespace engine {
class Template;
}

namespace game {

class BrisovaAnim;
class BrisovaKnifeEfx;

class BrisovaPassiveKnife final : public EntityAnim {
 public:
  // A pick-up counts within this many lanes of the knife.
  static constexpr int kPickUpLanes = 1;

  std::string onGround;                     // designer: lying, looping
  BrisovaKnifeEfx* efx = nullptr;           // designer: its glint, a child
  float timeDespawn = 0;                    // designer: seconds it lies untaken
  const engine::Template* effect = nullptr;  // designer: a burst where it appears
  BrisovaAnim* brisova = nullptr;

  void OnSpawn(BrisovaAnim& owner, engine::Vector3 position, int lane);
  void OnSpawn() override;
  void OnDespawn() override;
  void Idle() override;
  engine::Routine DespawnByTime();
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  // Its owner, while she is alive on the field in the life that made it.
  [[nodiscard]] BrisovaAnim* LivingOwner() const;

  uint64_t ownerLife_ = 0;
};

}  // namespace game
