// World placement of a collider's object and the Box2D shapes of its outline: welding, convex
// pieces for concave or many-pointed polygons, and the size floor that keeps Box2D's checks quiet.
#include "engine/physics/ColliderShape.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

namespace {

// Box2D welds points closer than half a linear slop and asserts on a polygon left with no area;
// staying well above both means Set() never sees a piece it would reject.
constexpr float kWeldDistance = 0.005f;
constexpr float kMinPieceArea = 1e-5f;
constexpr float kMinRadius = 1e-4f;
constexpr float kCollinear = 1e-8f;
constexpr int kMaxVertices = b2_maxPolygonVertices;

float Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const Vector2* p, std::size_t n) {
  float twice = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 a = p[i], b = p[(i + 1) % n];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

b2Vec2 Map(const float k[4], Vector2 p) {
  return {k[0] * p.x + k[1] * p.y, k[2] * p.x + k[3] * p.y};
}

// One convex piece, already in local space and counter-clockwise; dropped when Box2D could not
// hold it once mapped.
void AddPiece(const Vector2* points, int count, const float k[4], ShapeSet& out) {
  b2Vec2 kept[kMaxVertices];
  int n = 0;
  for (int i = 0; i < count && n < kMaxVertices; ++i) {
    const b2Vec2 v = Map(k, points[i]);
    bool unique = true;
    for (int j = 0; j < n && unique; ++j)
      unique = b2DistanceSquared(v, kept[j]) >= kWeldDistance * kWeldDistance;
    if (unique) kept[n++] = v;
  }
  if (n < 3) return;
  float twice = 0;
  for (int i = 0; i < n; ++i) twice += b2Cross(kept[i], kept[(i + 1) % n]);
  if (std::fabs(twice * 0.5f) < kMinPieceArea) return;
  b2PolygonShape polygon;
  polygon.Set(kept, n);
  out.polygons.push_back(polygon);
}

// A convex polygon in pieces of at most eight points, fanned from its first point.
void AddConvex(const std::vector<Vector2>& ccw, const float k[4], ShapeSet& out) {
  const int n = static_cast<int>(ccw.size());
  if (n <= kMaxVertices) {
    AddPiece(ccw.data(), n, k, out);
    return;
  }
  Vector2 piece[kMaxVertices];
  for (int start = 1; start < n - 1;) {
    const int end = std::min(start + kMaxVertices - 2, n - 1);
    int count = 0;
    piece[count++] = ccw[0];
    for (int i = start; i <= end; ++i) piece[count++] = ccw[static_cast<std::size_t>(i)];
    AddPiece(piece, count, k, out);
    start = end;
  }
}

bool IsConvex(const Vector2* ccw, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (Cross(ccw[(i + n - 1) % n], ccw[i], ccw[(i + 1) % n]) < -kCollinear) return false;
  }
  return true;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise polygon; false when it is not simple.
bool AddTriangles(const std::vector<Vector2>& ccw, const float k[4], ShapeSet& out) {
  std::vector<int> left(ccw.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
  const auto at = [&](int index) { return ccw[static_cast<std::size_t>(index)]; };
  ShapeSet pieces;
  while (left.size() > 3) {
    bool clipped = false;
    const std::size_t m = left.size();
    for (std::size_t i = 0; i < m && !clipped; ++i) {
      const int a = left[(i + m - 1) % m], b = left[i], c = left[(i + 1) % m];
      const float turn = Cross(at(a), at(b), at(c));
      if (std::fabs(turn) <= kCollinear) {
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));  // a point on a straight edge adds nothing
        clipped = true;
        break;
      }
      if (turn < 0) continue;
      bool blocked = false;
      for (int v : left) {
        if (v != a && v != b && v != c && InTriangle(at(v), at(a), at(b), at(c))) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      const Vector2 triangle[3] = {at(a), at(b), at(c)};
      AddPiece(triangle, 3, k, pieces);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) return false;
  }
  if (left.size() == 3) {
    const Vector2 triangle[3] = {at(left[0]), at(left[1]), at(left[2])};
    AddPiece(triangle, 3, k, pieces);
  }
  out.polygons.insert(out.polygons.end(), pieces.polygons.begin(), pieces.polygons.end());
  return true;
}

std::vector<Vector2> ConvexHull(std::vector<Vector2> p) {
  std::sort(p.begin(), p.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vector2> hull(2 * p.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  for (std::size_t i = p.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
    hull[k++] = p[i - 1];
  }
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

void BuildPolygon(const std::vector<Vector2>& points, const float k[4], ShapeSet& out) {
  const std::size_t n = points.size();
  if (n < 3) return;
  if (n <= kMaxVertices) {
    // Boxes and small convex outlines, the common case, stay off the heap.
    Vector2 small[kMaxVertices];
    std::copy(points.begin(), points.end(), small);
    if (SignedArea(small, n) < 0) std::reverse(small, small + n);
    if (IsConvex(small, n)) {
      AddPiece(small, static_cast<int>(n), k, out);
      return;
    }
  }
  std::vector<Vector2> ccw(points);
  if (SignedArea(ccw.data(), n) < 0) std::reverse(ccw.begin(), ccw.end());
  if (IsConvex(ccw.data(), n)) {
    AddConvex(ccw, k, out);
    return;
  }
  if (AddTriangles(ccw, k, out)) return;
  // Crossing edges: the hull is the nearest shape Box2D can hold.
  AddConvex(ConvexHull(points), k, out);
}

}  // namespace

bool ColliderOutline::SameAs(const ColliderOutline& other) const {
  return circle == other.circle && center == other.center && radius == other.radius && points == other.points;
}

void ColliderOutline::CopyFrom(const ColliderOutline& other) {
  circle = other.circle;
  center = other.center;
  radius = other.radius;
  points.assign(other.points.begin(), other.points.end());
}

WorldPose ComputeWorldPose(const Transform& transform) {
  // The same composition as Transform::TransformPoint, carried as one affine map in a single walk.
  float px = 0, py = 0;
  float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
  float degrees = 0;
  uint64_t chain = 0;
  for (const Transform* t = &transform; t != nullptr; t = t->parent()) {
    // Object ids are never reused, so only a hash collision could hide a change of chain.
    const GameObject& o = *t->gameObject();
    chain = (chain ^ o.id()) * 0x100000001b3ull;
    chain = (chain ^ o.components().size()) * 0x100000001b3ull;
    const float sx = t->localScale.x, sy = t->localScale.y;
    float c = 1, s = 0;
    t->LocalTurn(c, s);
    const float x = px * sx, y = py * sy;
    px = t->localPosition.x + c * x - s * y;
    py = t->localPosition.y + s * x + c * y;
    const float a00 = c * sx, a01 = -s * sy, a10 = s * sx, a11 = c * sy;
    const float n00 = a00 * m00 + a01 * m10, n01 = a00 * m01 + a01 * m11;
    const float n10 = a10 * m00 + a11 * m10, n11 = a10 * m01 + a11 * m11;
    m00 = n00;
    m01 = n01;
    m10 = n10;
    m11 = n11;
    degrees += t->localRotation;
  }
  WorldPose pose;
  pose.position = {px, py};
  pose.angle = degrees * kDeg2Rad;
  pose.chain = chain;
  if (degrees == 0) {
    pose.shape[0] = m00;
    pose.shape[1] = m01;
    pose.shape[2] = m10;
    pose.shape[3] = m11;
  } else {
    const float c = std::cos(pose.angle), s = std::sin(pose.angle);
    pose.shape[0] = c * m00 + s * m10;
    pose.shape[1] = c * m01 + s * m11;
    pose.shape[2] = -s * m00 + c * m10;
    pose.shape[3] = -s * m01 + c * m11;
  }
  pose.finite = std::isfinite(px) && std::isfinite(py) && std::isfinite(pose.angle);
  for (float v : pose.shape) pose.finite = pose.finite && std::isfinite(v);
  return pose;
}

void BuildShapes(const ColliderOutline& outline, const float shape[4], ShapeSet& out) {
  out.Clear();
  if (!outline.circle) {
    BuildPolygon(outline.points, shape, out);
    return;
  }
  // A circle cannot stretch: it takes the larger of the two axis scales.
  const float scale = std::max(std::hypot(shape[0], shape[2]), std::hypot(shape[1], shape[3]));
  const float radius = outline.radius * scale;
  if (!(radius >= kMinRadius) || !std::isfinite(radius)) return;
  out.circle.m_p = Map(shape, outline.center);
  out.circle.m_radius = radius;
  out.hasCircle = true;
}

bool SameShapeMap(const float a[4], const float b[4]) {
  for (int i = 0; i < 4; ++i) {
    if (std::fabs(a[i] - b[i]) > 1e-5f * std::max(1.0f, std::fabs(b[i]))) return false;
  }
  return true;
}

bool ShapeSet::Bounds(const b2Transform& xf, b2AABB& out) const {
  bool any = false;
  const auto add = [&](const b2Shape& shape) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    if (any) {
      out.Combine(box);
    } else {
      out = box;
      any = true;
    }
  };
  for (const b2PolygonShape& p : polygons) add(p);
  if (hasCircle) add(circle);
  return any;
}

bool ShapeSet::Overlaps(const b2Transform& xf, const ShapeSet& other, const b2Transform& otherXf) const {
  const auto test = [&](const b2Shape& mine) {
    for (const b2PolygonShape& p : other.polygons) {
      if (b2TestOverlap(&mine, 0, &p, 0, xf, otherXf)) return true;
    }
    return other.hasCircle && b2TestOverlap(&mine, 0, &other.circle, 0, xf, otherXf);
  };
  for (const b2PolygonShape& p : polygons) {
    if (test(p)) return true;
  }
  return hasCircle && test(circle);
}

}  // namespace engine
