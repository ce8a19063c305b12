// Geometry shared by the physics system and the overlap query: where a collider's object sits in
// the world, and the Box2D shapes its outline makes in its body's frame.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class Transform;

// A collider's outline in its object's local space, before the object's scale and rotation.
// A box gives its four corners, a polygon its points; both already include the offset.
struct ColliderOutline {
  bool circle = false;
  Vector2 center;
  float radius = 0;
  std::vector<Vector2> points;

  [[nodiscard]] bool SameAs(const ColliderOutline& other) const;
  void CopyFrom(const ColliderOutline& other);
};

// An object's world placement split the way a Box2D body can carry it: position and angle go on
// the body, and whatever the chain's scales add (size, mirroring, even shear) goes into the shapes
// through the linear map `shape`, so that world = position + R(angle) * shape * local.
struct WorldPose {
  b2Vec2 position{0, 0};
  float angle = 0;
  float shape[4] = {1, 0, 0, 1};  // row major
  // Changes when the chain of objects up to the root, or the number of components on it, does:
  // the rigid body a collider belongs to only needs looking up again then.
  uint64_t chain = 0;
  bool finite = true;

  [[nodiscard]] b2Transform ToBox2D() const { return b2Transform(position, b2Rot(angle)); }
};

[[nodiscard]] WorldPose ComputeWorldPose(const Transform& transform);

// The shapes made from one outline; a concave polygon or one with more than eight points gives
// several convex pieces.
struct ShapeSet {
  std::vector<b2PolygonShape> polygons;
  b2CircleShape circle;
  bool hasCircle = false;

  [[nodiscard]] bool Empty() const { return polygons.empty() && !hasCircle; }
  void Clear() {
    polygons.clear();
    hasCircle = false;
  }
  // Bounds of every piece, placed by `xf`; false when there is no piece.
  [[nodiscard]] bool Bounds(const b2Transform& xf, b2AABB& out) const;
  [[nodiscard]] bool Overlaps(const b2Transform& xf, const ShapeSet& other, const b2Transform& otherXf) const;
};

// Rebuilds `out` from an outline under the linear map `shape` (WorldPose::shape). Pieces too small
// for Box2D to hold are left out, so a degenerate outline gives an empty set.
void BuildShapes(const ColliderOutline& outline, const float shape[4], ShapeSet& out);

// Whether two linear maps are the same up to float noise (a spinning object keeps its shapes).
[[nodiscard]] bool SameShapeMap(const float a[4], const float b[4]);

}  // namespace engine
