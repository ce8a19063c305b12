// Tovrik's zone: placed in front of him, it waits, then detonates once over a round area. His
// zone as the user's hero stuns every computer hero inside and starts his shield overlay when he
// stands in it; a computer Tovrik's zone starts his overlay and stuns the user's hero inside when
// he stands in it, else slows the user's hero inside. It then lingers and ends. It runs its
// course whatever becomes of him, but it belongs to the life that cast it: once that life is over
// (he died, went back to his pool, or came out of it again), it no longer shields or frees him.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/combat/EntityAnim.hpp"

namespace engine {
class Template;
}

namespace game {

class PlayerAnim;
class TovrikAnim;

class TovrikSkill2Anim final : public EntityAnim {
 public:
  // The detonation's reach, and the stun a computer Tovrik's zone deals.
  static constexpr float kRadius = 2.5f;
  static constexpr float kComputerStunSeconds = 2.0f;

  std::string w1;  // designer: waiting, looping
  std::string w2;  // designer: detonation
  std::string w3;  // designer: after-phase, looping
  std::string w4;  // designer: end
  std::shared_ptr<engine::AudioClip> skill21;
  std::shared_ptr<engine::AudioClip> skill22;
  float range = 0;     // designer: distance in front of him
  float timeW1 = 0;    // designer: seconds to the detonation
  float timeW3 = 0;    // designer: the after-phase; the stun or slow time it deals
  float slowRate = 0;  // designer
  const engine::Template* effect = nullptr;  // designer: the detonation's effect
  TovrikAnim* tovrik = nullptr;

  void OnSpawn(TovrikAnim& hero, bool isLeft);
  void OnDespawn() override;
  void OnComplete(engine::TrackEntry& trackEntry) override;
  void OnW2();
  void OnW4();
  // Inside: nearer than the reach and not below the zone.
  [[nodiscard]] bool Inside(const PlayerAnim& hero) const;

 private:
  engine::Routine OnW1();
  engine::Routine OnW3();
  // The place the detonation measures him at: where he stood last when he is gone.
  engine::Vector3 ownerPos_{};
  bool ownerIsUser_ = false;
  uint64_t ownerLife_ = 0;  // the life of his that cast it
};

}  // namespace game
