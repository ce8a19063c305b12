// Halvira's shield burst, the end of her skill 2: opened around her, it plays its one clip, hits
// once a frame after the clip starts through its area weapon on her side, and goes back to the
// skill pool when the clip completes.
#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"

namespace game {

class HalviraAnim;
class MeleeWeapon;

class HalviraSkill2 final : public EntityAnim {
 public:
  std::string explo;              // designer: the burst's clip
  MeleeWeapon* weapon = nullptr;  // designer: the burst's hit area
  HalviraAnim* halvira = nullptr;  // the hero whose burst it is

  void OnSpawn(HalviraAnim& _halvira, engine::Vector3 pos);
  void OnSpawn() override;
  void OnDespawn() override;
  void Idle() override;
  void OnStart(engine::TrackEntry& trackEntry) override;
  void OnComplete(engine::TrackEntry& trackEntry) override;

  engine::Routine SkillDealDamage();
};

}  // namespace game
