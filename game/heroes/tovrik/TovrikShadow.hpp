// Tovrik's delayed shadow: it walks his path and facing his shadow delay late, walking while the
// replayed place changes and standing while it does not. His rewind sends him to where it
// stands. It ends itself once its hero has left the field.
#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "game/combat/EntityAnim.hpp"

namespace engine {
class Renderer;
}

namespace game {

class TovrikAnim;

class TovrikShadow final : public EntityAnim {
 public:
  // Places closer than this count as the same.
  static constexpr float kSamePlace = 0.00001f;

  std::string idle;      // designer
  std::string move;      // designer
  float timeScale = 1;   // designer: the figure's speed while standing or walking
  bool isIdle = false;
  engine::Vector3 lastPos{};
  TovrikAnim* tovrik = nullptr;

  void OnSpawn(TovrikAnim& hero, engine::Vector3 pos);
  void OnSpawn() override;
  void OnDespawn() override;
  void Idle() override;
  void Update() override;
  // Starts walking.
  void Move();
  // One path record: where the hero stood and whether he faced left.
  void Move(engine::Vector3 pos, bool faceLeft);
  // Stands where the hero stands and faces as he does, as a new shadow does at his first frame.
  void TakePlace(engine::Vector3 pos, bool faceLeft);

 private:
  // Drawn at the depth of the lane it stands in, just behind a hero of that lane.
  void DrawInLaneOf(float y);

  engine::Renderer* renderer_ = nullptr;
};

}  // namespace game
