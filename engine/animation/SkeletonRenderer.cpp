// Skeleton drawing with the engine's fill primitives.
#include "engine/animation/SkeletonRenderer.hpp"

#include <cmath>

#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {

namespace {
// Draws a skeleton's pose as filled circles and polygons. Draw takes the pose from the
// SkeletonAnimation beside it and passes it to DrawPose with the object's map and the shared
// buffer. DrawPose follows the draw order, moving each shape from bone space through object space
// to world space.
Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

Affine2D SkeletonRenderer::ObjectToWorld(const Transform& transform) {
  // Three points pin down the affine map the parent chain applies, mirroring included.
  const Vector2 o = transform.TransformPoint({0, 0, 0});
  const Vector2 ex = transform.TransformPoint({1, 0, 0});
  const Vector2 ey = transform.TransformPoint({0, 1, 0});
  // Subtracting the origin leaves the axis images as matrix columns: an object at (5, 2) with x
  // scale -2 gives {-2, 0, 0, 1, 5, 2}.
  return {ex.x - o.x, ey.x - o.x, ex.y - o.y, ey.y - o.y, o.x, o.y};
}

std::vector<Vector2>& SkeletonRenderer::SharedScratch() {
  static std::vector<Vector2> scratch;
  return scratch;
}

void SkeletonRenderer::DrawPose(DrawContext& context, const Skeleton& skeleton,
                                std::span<const Affine2D> bones, const Affine2D& objectToWorld, Color tint,
                                std::vector<Vector2>& scratch) {
  const SkeletonData* data = skeleton.data();
  // The draw order indexes both arrays, so a pose of another length is not drawn.
  if (data == nullptr || bones.size() != data->bones.size()) return;
  const Color figure = Multiply(skeleton.color, tint);
  if (figure.a <= 0) return;
  if (scratch.capacity() < data->MaxAttachmentPoints()) scratch.reserve(data->MaxAttachmentPoints());
  for (int bone : data->drawOrder) {
    const AttachmentData& att = data->bones[static_cast<std::size_t>(bone)].attachment;
    const Affine2D m = objectToWorld * bones[static_cast<std::size_t>(bone)];
    const Color colour = Multiply(skeleton.boneColor(bone), figure);
    if (colour.a <= 0) continue;
    if (att.kind == ShapeKind::Circle) {
      // A circle stays round under uneven scale but keeps its scaled area: scales 4 and 1 double
      // the radius. Mirroring makes the determinant negative, hence fabs.
      context.FillCircle(m.Apply(att.centre), att.radius * std::sqrt(std::fabs(m.Determinant())), colour);
      continue;
    }
    scratch.clear();
    for (Vector2 p : att.points) scratch.push_back(m.Apply(p));
    // Bones without a shape have no points and drop out here.
    if (scratch.size() >= 3) context.FillPolygon(scratch, colour);
  }
}

void SkeletonRenderer::Draw(DrawContext& context) {
  if (!visible) return;
  if (source_ == nullptr) source_ = GetComponent<SkeletonAnimation>();
  if (source_ == nullptr || !source_->valid()) return;
  const Skeleton& skeleton = source_->skeleton();
  DrawPose(context, skeleton, skeleton.boneTransforms(), ObjectToWorld(transform()), Color::White(),
           SharedScratch());
}

}  // namespace engine
