// A rigid body: velocity, mass, gravity scale and gathered forces, moved by the physics phase.
// Colliders on its object and its descendants belong to it: they never touch each other, and
// their trigger events also reach this object's components. A disabled body stands still.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class PhysicsSystem;

class Rigidbody2D final : public Component {
 public:
  ~Rigidbody2D() override;

  float gravityScale = 1;
  Vector2 velocity{};  // world units per second
  float mass = 1;      // below 0.0001 counts as 0.0001
  // Moved by its velocity alone: no gravity, and forces are dropped.
  bool isKinematic = false;

  // Force mode: forces gather until the next physics step, which adds force x 1/60 / mass to the
  // velocity and then forgets them.
  void AddForce(Vector2 force) { force_ += force; }

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSystem;
  PhysicsSystem* system_ = nullptr;
  Vector2 force_{};
};

}  // namespace engine
