// The component that plays a skeleton on an object: loads its skeleton asset on waking, moves
// the tracks forward in Update (frame phase 4, where its callbacks are raised) and poses the
// bones for the renderer and the bounding boxes.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimationState.hpp"
#include "engine/animation/Skeleton.hpp"
#include "engine/core/Component.hpp"

namespace engine {

class SkeletonAnimation final : public Component {
 public:
  // Skeleton file, relative to the assets directory (or absolute); set before Awake.
  std::string skeletonDataAsset;
  // Skin chosen on every (re)initialisation.
  std::string initialSkinName = "default";
  float timeScale = 1;

  void Awake() override;
  void Update() override;

  // Builds the skeleton and the tracks afresh from the asset. Without `overwrite`, does
  // nothing once it has succeeded. The state's callback subscribers survive it; tracks, the
  // state's time scale, the pose, skin and tint start over. False (logged) when the asset
  // cannot be loaded.
  bool Initialize(bool overwrite);
  // Uses data made elsewhere (a tool, a test) in place of the asset, and reinitialises.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);

  [[nodiscard]] AnimationState& state() { return state_; }
  [[nodiscard]] const AnimationState& state() const { return state_; }
  [[nodiscard]] Skeleton& skeleton() { return skeleton_; }
  [[nodiscard]] const Skeleton& skeleton() const { return skeleton_; }
  [[nodiscard]] bool valid() const { return skeleton_.valid(); }

  // Poses the bones from the tracks now, without moving time (the update does this itself).
  void UpdatePose();

 private:
  void Build(std::shared_ptr<const SkeletonData> data);

  std::shared_ptr<const SkeletonData> given_;  // from SetSkeletonData
  AnimationState state_;
  Skeleton skeleton_;
  bool initialised_ = false;
};

}  // namespace engine
