// Tovrik's rewind burst: opened where his rewind lands, it plays once, hits once at its "atk"
// event through its area weapon, and ends when its clip completes.
#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "game/combat/EntityAnim.hpp"

namespace game {

class MeleeWeapon;
class TovrikAnim;

class TovrikSkill4 final : public EntityAnim {
 public:
  std::string skill4;              // designer: the burst's clip
  MeleeWeapon* weapon = nullptr;   // designer: the burst's hit area
  TovrikAnim* tovrik = nullptr;

  void OnSpawn(TovrikAnim& hero, engine::Vector3 pos);
  void OnSpawn() override;
  void OnDespawn() override;
  void Idle() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void OnEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;
};

}  // namespace game
