// The game's door to the running engine's physics: the layer matrix, gravity and the overlap
// query, without naming the system.
#pragma once

#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class Collider2D;

class Physics2D final {
 public:
  Physics2D() = delete;

  static constexpr int kLayerCount = 32;

  // All layers meet by default; the matrix is symmetric.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  [[nodiscard]] static bool GetIgnoreLayerCollision(int layerA, int layerB);

  [[nodiscard]] static Vector2 gravity();
  static void SetGravity(Vector2 value);

  // Same as collider.OverlapCollider(out).
  static int OverlapCollider(const Collider2D& collider, std::vector<Collider2D*>& out);
};

}  // namespace engine
