// Tovrik's thrown blade: it flies straight out along his facing, opens and drifts on for a set
// time, closes, then homes back to him and ends when it touches his hurtbox. A narrow contact
// weapon hits on the way out and back, a wide one while it is open; each hits every opposing hero
// whose hurtbox enters it in his lanes at the throw.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace game {

class RangeWeapon;
class TovrikAnim;

class TovrikSkill1Anim final : public EntityAnim {
 public:
  // Where the blade leaves from, from his feet, towards his facing.
  static constexpr engine::Vector2 kSpawnOffset{0.44f, 0.66f};
  // The flights' step counts and clip speeds.
  static constexpr int kOutSteps = 28;
  static constexpr int kOpenSteps = 40;
  static constexpr float kOutClipSpeed = 2.8f;
  static constexpr float kOpenClipSpeed = 1.7f;
  static constexpr float kBackClipSpeed = 4.0f;
  static constexpr float kHomingStepSeconds = 0.005f;

  std::string q1;  // designer: flying, looping
  std::string q2;  // designer: opening
  std::string q3;  // designer: open, looping
  std::string q4;  // designer: closing
  std::shared_ptr<engine::AudioClip> skill11;
  std::shared_ptr<engine::AudioClip> skill12;
  engine::GameObject* col1 = nullptr;  // designer: the narrow area
  engine::GameObject* col2 = nullptr;  // designer: the wide area
  RangeWeapon* col_1 = nullptr;
  RangeWeapon* col_2 = nullptr;
  float rangeQ1 = 0;      // designer
  float rangeQ2Q3 = 0;    // designer
  float timeQ3 = 0;       // designer
  float speedReturn = 0;  // designer
  bool isMoveLeft = false;
  TovrikAnim* tovrik = nullptr;

  void OnSpawn(TovrikAnim& hero, bool moveLeft);
  void OnDespawn() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void Q2();
  void Q3();
  void Q4();
  void Q1_Return();

 private:
  engine::Routine OnQ1Depart();
  engine::Routine OnQ2Q3();
  engine::Routine OnReturn();
  // The narrow area on, the wide off, or the other way round.
  void Narrow(bool narrow);
  [[nodiscard]] float Direction() const { return isMoveLeft ? -1.0f : 1.0f; }
};

}  // namespace game
