// Orthographic 2D camera. Screen points are in pixels with y up from the bottom-left corner
// of the drawing surface (pointer input arrives y down and is flipped where it is read).
#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Camera final : public Component {
 public:
  Camera();
  ~Camera() override;

  float orthographicSize = 5;  // half the view height in world units
  Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};

  // The first active camera tagged "MainCamera", else the first active camera; null if none.
  [[nodiscard]] static Camera* main();

  [[nodiscard]] Vector2 WorldToScreenPoint(Vector3 world) const;
  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector2 screen) const;
  [[nodiscard]] float pixelsPerUnit() const;
  // Half the view's width and height in world units at the current screen size.
  [[nodiscard]] Vector2 halfExtents() const;
  [[nodiscard]] Vector2 centre() const;
};

}  // namespace engine
