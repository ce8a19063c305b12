// Rigid body registration with the physics system; the motion itself is the system's.
#include "engine/physics/Rigidbody2D.hpp"

#include "engine/physics/PhysicsSystem.hpp"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
  if (system_ != nullptr) system_->Unregister(*this);
}

void Rigidbody2D::Awake() {
  if (system_ != nullptr) return;
  if (PhysicsSystem* system = PhysicsSystem::Current()) system->Register(*this);
}

void Rigidbody2D::OnDestroy() {
  if (system_ != nullptr) system_->Unregister(*this);
}

}  // namespace engine
