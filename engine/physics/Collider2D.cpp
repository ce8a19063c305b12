// Collider lifecycle hooks into the physics system, and the outlines of the three shapes.
#include "engine/physics/Collider2D.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/ColliderShape.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace engine {

// A collider that never joined has a null system_ and has nothing to undo.
Collider2D::~Collider2D() {
  if (system_ != nullptr) system_->Forget(*this);
}

// Safe to call repeatedly, since a collider that already has a system returns at once. Only
// PhysicsSystem, as a friend, can set system_; nothing in this class does.
void Collider2D::Join() {
  if (system_ != nullptr) return;
  if (PhysicsSystem* system = PhysicsSystem::Current()) {
    system->Register(*this);
  } else {
    Log::Warning("a collider on '", gameObject()->name, "' woke with no engine running: it touches nothing");
  }
}

void Collider2D::Awake() {
  Join();
}

void Collider2D::OnEnable() {
  // Joining again here gives a collider that woke without an engine another chance. system_ may
  // still be null afterwards, hence the check.
  Join();
  if (system_ != nullptr) system_->Enable(*this);
}

void Collider2D::OnDisable() {
  if (system_ != nullptr) system_->Disable(*this);
}

void Collider2D::OnDestroy() {
  if (system_ != nullptr) system_->Destroyed(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject() != nullptr ? PhysicsSystem::FindRigidbody(*gameObject()) : nullptr;
}

int Collider2D::layer() const {
  return gameObject() != nullptr ? gameObject()->layer : 0;
}

int Collider2D::OverlapCollider(std::vector<Collider2D*>& out) const {
  if (system_ == nullptr) {
    // Cleared here too, so a reused vector never shows hits from an earlier query.
    out.clear();
    return 0;
  }
  return system_->OverlapCollider(*this, out);
}

// Corners run counter-clockwise with y up: size {2, 1} at offset {1, 0} gives (0, -0.5), (2,
// -0.5), (2, 0.5), (0, 0.5).
void BoxCollider2D::WriteOutline(ColliderOutline& out) const {
  const float hx = size.x * 0.5f, hy = size.y * 0.5f;
  out.circle = false;
  out.center = offset;
  out.radius = 0;
  out.points.clear();
  out.points.push_back({offset.x - hx, offset.y - hy});
  out.points.push_back({offset.x + hx, offset.y - hy});
  out.points.push_back({offset.x + hx, offset.y + hy});
  out.points.push_back({offset.x - hx, offset.y + hy});
}

void CircleCollider2D::WriteOutline(ColliderOutline& out) const {
  out.circle = true;
  out.center = offset;
  // The radius stays unscaled; BuildShapes multiplies it by the larger axis scale.
  out.radius = radius;
  out.points.clear();
}

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& newPoints) {
  if (newPoints.size() < 3) {
    Log::Warning("PolygonCollider2D on '", gameObject() != nullptr ? gameObject()->name : std::string("?"),
                 "': an outline needs at least 3 points, got ", newPoints.size());
    // A refused list leaves the previous outline in place.
    return;
  }
  points = newPoints;
}

void PolygonCollider2D::WriteOutline(ColliderOutline& out) const {
  out.circle = false;
  // The points below already include the offset, so center must not be added to them again. It is
  // still filled in because SameAs compares it.
  out.center = offset;
  out.radius = 0;
  out.points.clear();
  for (const Vector2& p : points) out.points.push_back(p + offset);
}

}  // namespace engine
