// The big knife of skill 2: thrown up from above its owner, it falls onto the landing line of her
// lane and becomes a ground knife there. It deals no damage.
#pragma once

#include "engine/core/Math.hpp"
#include "game/heroes/brisova/BrisovaLandingKnife.hpp"

namespace game {

class BrisovaKnifeSkill22 final : public BrisovaLandingKnife {
 public:
  // Its fall is a little quicker than the world's.
  static constexpr float kGravityScale = 1.1f;

  void OnSpawn(BrisovaAnim& owner, engine::Vector3 position);
  void OnSpawn() override;
  void KnifeSkill22();
  void Update() override;
};

}  // namespace game
