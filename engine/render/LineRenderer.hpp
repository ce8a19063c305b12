// A straight thick line between two points, in world space or in its object's local space
// (then it moves, turns and scales with the object). Widths below 0 draw as 0.
#pragma once

#include "engine/render/Renderer.hpp"

namespace engine {

class LineRenderer final : public Renderer {
 public:
  Vector3 startPosition{};
  Vector3 endPosition{1, 0, 0};
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  void SetPositions(Vector3 start, Vector3 end) {
    startPosition = start;
    endPosition = end;
  }
  void SetColors(Color c) { startColor = endColor = c; }
  // The widths as drawn: never below 0.
  [[nodiscard]] float drawnStartWidth() const { return startWidth > 0 ? startWidth : 0.0f; }
  [[nodiscard]] float drawnEndWidth() const { return endWidth > 0 ? endWidth : 0.0f; }

  void Draw(DrawContext& context) override;
};

}  // namespace engine
