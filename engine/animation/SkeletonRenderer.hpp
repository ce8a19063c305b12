// Draws the figure of the SkeletonAnimation on the same object: each bone's shape in its
// current pose, placed by the object's world transform (a negative x scale mirrors it), tinted
// by the skeleton colour and the skin, at the renderer's sorting order.
#pragma once

#include <span>
#include <vector>

#include "engine/animation/Skeleton.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class SkeletonAnimation;
class Transform;

class SkeletonRenderer final : public Renderer {
 public:
  void Draw(DrawContext& context) override;

  // The object's local-to-world map, exact for any chain of parents.
  [[nodiscard]] static Affine2D ObjectToWorld(const Transform& transform);
  // Draws `skeleton`'s shapes at the bone transforms `bones` (relative to the object; the
  // skeleton's own or a recorded pose), with every colour multiplied by `tint`. `scratch`
  // holds the transformed points, so a warmed-up caller draws without allocating.
  static void DrawPose(DrawContext& context, const Skeleton& skeleton, std::span<const Affine2D> bones,
                       const Affine2D& objectToWorld, Color tint, std::vector<Vector2>& scratch);
  // The one buffer every figure is drawn through (drawing is on the game thread only): it grows to
  // the largest shape once, so a pooled figure drawn for the first time mid-match allocates nothing.
  [[nodiscard]] static std::vector<Vector2>& SharedScratch();

 private:
  SkeletonAnimation* source_ = nullptr;
};

}  // namespace engine
