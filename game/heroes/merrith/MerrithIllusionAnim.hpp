// Merrith's decoy: a hero-base object that shows up where she stood when she turns invisible,
// wears her side's look, has her HP at that moment, walks straight on in her facing and vanishes
// after its own time. Other heroes hit it like a hero; it draws their fire and nothing more: it
// wins no round, calls no wave or campaign group and counts for no quest or achievement.
#pragma once

#include <string>

#include "engine/core/Routine.hpp"
#include "game/combat/PlayerAnim.hpp"

namespace game {

class MerrithAnim;

class MerrithIllusionAnim final : public PlayerAnim {
 public:
  bool isUlti = false;
  float timeSkill2 = 0;  // seconds: the decoy's own life
  MerrithAnim* merrith = nullptr;
  // Her clip names on the decoy's skeleton; it plays only the walk, stun and push ones.
  std::string skill1;
  std::string skill2;
  std::string skill3;
  std::string skill4;
  std::string skill1_1_ULT;
  std::string skill1_2_ULT;
  std::string skill2_ULT;
  std::string skill3_ULT;
  std::string attack1;
  std::string attack2;
  std::string attack3;
  std::string attack_ULT;
  std::string move_ULT;
  std::string stun_ULT;
  std::string idle_ULT;
  std::string die_ULT;
  std::string slip1_ULT;
  std::string slip2_ULT;
  std::string slip3_ULT;
  std::string knock_back_ULT;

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
