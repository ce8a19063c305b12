// The glint a ground knife carries: it appears once, then glints until its knife goes.
#pragma once

#include <string>

#include "game/combat/EntityAnim.hpp"

namespace game {

class BrisovaKnifeEfx final : public EntityAnim {
 public:
  std::string efx1;  // designer: appearing, once
  std::string efx2;  // designer: glint, looping

  void OnSpawn() override;
  void Idle() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
};

}  // namespace game
