// Merrith's decoy: a hero-base object that shows up where she stood when she turns invisible,
// wears her side's look, has her HP at that moment, walks straight on in her facing and vanishes
// after its own time. Other heroes hit it like a hero; it draws their fire and nothing more: it
// wins no round, calls no wave or campaign group and counts for no quest or achievement.
#pragma once

#include <string>

#include "engine/core/Routine.hpp"
#include "game/combat/PlayerAnim.hpp"
#include "game/heroes/merrith/MerrithClipNames.hpp"

namespace game {

class MerrithAnim;

class MerrithIllusionAnim final : public PlayerAnim, public MerrithClipNames {
 public:
  bool isUlti = false;
  float timeSkill2 = 0;  // seconds: the decoy's own life
  MerrithAnim* merrith = nullptr;

  void Awake() override;
  // The start, called by the owner once it has placed, faced and spawned the decoy.
  void OnSpawn(MerrithAnim& owner);
  void OnSpawn() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void Update() override;
  void Move() override;
  void KnockBack() override;
  void Stun(float time) override;
  [[nodiscard]] bool IsIllusion() const override { return true; }

  engine::Routine DespawnByTime();
  engine::Routine OnStun(float time);
  void StartStun(float time);
  void StopStun();

 private:
  engine::RoutineHandle lifeCoroutine_;
};

}  // namespace game
