// The shadow ninja's shadow, in two roles. As the skill-2 shadow it comes out where he cast it,
// stands for his timeSkill2, repeats his skills 1 and 3 (a shuriken and a slash of its own) and
// is where his second skill-2 press takes him. As a skill-4 flanker it throws one diagonal
// shuriken, calls his last skill-4 stage and leaves. It is no hero: nothing can strike it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"

namespace engine {
class Transform;
}

namespace game {

class DrommAnim;
class MeleeWeapon;

class DrommSkill2 final : public EntityAnim {
 public:
  // Frames between the slash's box showing and its hit.
  static constexpr int kHitDelay = 1;

  std::string appear;  // designer clips
  std::string idle;
  std::string quit;
  std::string skill1;
  std::string skill3;
  std::string skill4_3;
  engine::Transform* posShuriken = nullptr;  // designer: where its shuriken leaves
  MeleeWeapon* weapon = nullptr;             // designer: the slash's area
  DrommAnim* dromm = nullptr;                // the hero that sent it

  void OnDespawn() override;
  void Idle() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void OnEvent(engine::TrackEntry& trackEntry, const engine::EventData& e) override;

  // The skill-2 shadow, at `position`, facing left when `left`.
  void OnSpawnSkill2(DrommAnim& hero, engine::Vector3 position, bool left);
  // A flanker of skill-4 use `use` of the hero.
  void OnSpawnSkill4(DrommAnim& hero, engine::Vector3 position, bool left, uint64_t use);
  void Appear();
  void Skill1();
  void Skill3();
  void Skill4_3();
  void Quit();

  engine::Routine DespawnAfter(float seconds);
  engine::Routine DespawnByTime();
  engine::Routine Skill3Attack();

  [[nodiscard]] bool IsFlanker() const { return isFlanker_; }

 private:
  void Face(bool left);
  void ThrowShuriken(bool skill4);
  // The hero's fields go on pointing at this shadow only until it leaves.
  void LetGo();

  bool isFlanker_ = false;
  bool called_ = false;
  uint64_t use_ = 0;
};

}  // namespace game
