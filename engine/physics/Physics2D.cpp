// Physics2D: forwards to the running engine's physics system.
#include "engine/physics/Physics2D.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsSystem.hpp"

namespace engine {

namespace {
// Fetched anew on every call, so nothing here outlives the engine; callers must handle the null
// that follows the warning.
PhysicsSystem* Running(const char* what) {
  PhysicsSystem* system = PhysicsSystem::Current();
  if (system == nullptr) Log::Warning("Physics2D::", what, " with no engine running");
  return system;
}
}  // namespace

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // With no engine the setting is dropped, not kept for a later start.
  if (PhysicsSystem* s = Running("IgnoreLayerCollision")) s->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  PhysicsSystem* s = Running("GetIgnoreLayerCollision");
  // False also covers a layer outside 0 to 31 and no engine, so it does not prove that the layers
  // meet.
  return s != nullptr && s->GetIgnoreLayerCollision(layerA, layerB);
}

Vector2 Physics2D::gravity() {
  PhysicsSystem* s = Running("gravity");
  // Matches the gravity PhysicsSystem's constructor gives its world; change both together.
  return s != nullptr ? s->gravity() : Vector2{0, -9.81f};
}

void Physics2D::SetGravity(Vector2 value) {
  if (PhysicsSystem* s = Running("SetGravity")) s->SetGravity(value);
}

int Physics2D::OverlapCollider(const Collider2D& collider, std::vector<Collider2D*>& out) {
  return collider.OverlapCollider(out);
}

}  // namespace engine
