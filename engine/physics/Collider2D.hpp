// Trigger colliders: what every shape shares (offset, layer, owning rigid body, the overlap query,
// the lifecycle that keeps its Box2D body in step) and the box, circle and polygon shapes.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class PhysicsSystem;
class Rigidbody2D;
struct ColliderOutline;

// Every collider is a trigger: it reports enters and exits and never pushes anything. Switching
// it with SetEnabled or through its object's active flag makes it report exits to what it
// touched; switching it back on over something reports an enter at the next physics phase.
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vector2 offset{};
  // Kept for code that reads it; contacts are never solid here.
  bool isTrigger = true;

  // The rigid body on this object or the nearest ancestor that has one; null when it has none.
  [[nodiscard]] Rigidbody2D* attachedRigidbody() const;
  // The owning object's layer.
  [[nodiscard]] int layer() const;
  // Fills `out` (cleared first) with the colliders that touch this one now, from the current
  // transforms and without a physics step, in creation order; returns how many. A disabled or
  // inactive collider touches nothing.
  int OverlapCollider(std::vector<Collider2D*>& out) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider2D() = default;
  // The outline in the object's local space with the offset applied; `out` holds the previous
  // outline of some collider and must be overwritten whole.
  virtual void WriteOutline(ColliderOutline& out) const = 0;

 private:
  friend class PhysicsSystem;
  void Join();
  PhysicsSystem* system_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t serial_ = 0;  // creation order, never reused
};

class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size{1, 1};

 protected:
  void WriteOutline(ColliderOutline& out) const override;
};

class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  void WriteOutline(ColliderOutline& out) const override;
};

// A closed outline of at least three points, convex or not (a concave one is split into pieces).
class PolygonCollider2D final : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  // Replaces the outline; fewer than three points are refused with a log line.
  void SetPoints(const std::vector<Vector2>& newPoints);

 protected:
  void WriteOutline(ColliderOutline& out) const override;
};

}  // namespace engine
