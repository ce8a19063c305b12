// The animation module's part of the frame: at phase 6 every bounding-box follower switches its
// colliders to what the animations show, after Update moved the animations and the routines
// ran, and before the next physics step reports contacts.
#pragma once

#include <vector>

#include "engine/core/Engine.hpp"

namespace engine {

class BoundingBoxFollower;

class AnimationSystem final : public EngineSystem {
 public:
  void OnBoundingBoxes() override;

  void Add(BoundingBoxFollower* follower);
  // Safe while the followers are being switched (a collider's OnDisable may remove one).
  void Remove(BoundingBoxFollower* follower);
  [[nodiscard]] std::size_t followerCount() const;

 private:
  std::vector<BoundingBoxFollower*> followers_;
  bool iterating_ = false;
  bool holes_ = false;
};

}  // namespace engine
