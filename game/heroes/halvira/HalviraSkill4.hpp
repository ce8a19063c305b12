// Halvira's beam, her skill 4: opened on the ground before her, it plays three stages one after
// the other; the third switches its area on, sounds and hits once two frames after it starts,
// on the lane she stands in by then; the object goes back to the skill pool when the third
// stage completes.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"

namespace engine {
class BoxCollider2D;
}

namespace game {

class HalviraAnim;
class MeleeWeapon;

class HalviraSkill4 final : public EntityAnim {
 public:
  std::string e1;  // designer: the gathering light
  std::string e2;  // designer: the rising column
  std::string e3;  // designer: the beam itself
  std::shared_ptr<engine::AudioClip> skill4Audio;  // designer: sounded as the beam comes
  MeleeWeapon* weapon = nullptr;                   // designer: the beam's hit area
  engine::BoxCollider2D* clldr = nullptr;          // designer: the beam's box, on at the third stage
  HalviraAnim* halvira = nullptr;                  // the hero whose beam it is

  void OnSpawn(HalviraAnim& _halvira, engine::Vector3 pos);
  void OnSpawn() override;
  void OnDespawn() override;
  void OnStart(engine::TrackEntry& trackEntry) override;
  void OnComplete(engine::TrackEntry& trackEntry) override;

  void E1();
  void E2();
  void E3();
  engine::Routine SkillDealDamage();

 private:
  // The object's own box, the first one on it.
  void SetOwnBox(bool on);
};

}  // namespace game
