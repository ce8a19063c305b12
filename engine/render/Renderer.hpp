// Base of everything drawn in the world: a sorting order and a draw call. The render system
// collects active renderers each drawn frame and calls Draw back to front by sorting order,
// then by creation order.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

// What a renderer may draw with, in world units (the camera maps them to pixels).
class DrawContext {
 public:
  virtual ~DrawContext() = default;
  // A convex or concave simple polygon, filled (triangulated as a fan from its centre).
  virtual void FillPolygon(std::span<const Vector2> points, Color color) = 0;
  virtual void FillCircle(Vector2 centre, float radius, Color color) = 0;
  // A thick line whose width goes from startWidth to endWidth.
  virtual void DrawLine(Vector2 from, Vector2 to, float startWidth, float endWidth, Color color) = 0;
  // An image from assets/ (relative path) stretched over the quad of four corners
  // (bottom-left, bottom-right, top-right, top-left), tinted.
  virtual void DrawImage(const std::string& image, const Vector2 (&corners)[4], Color tint) = 0;
  virtual void DrawText(const std::string& text, Vector2 position, float height, Color color) = 0;
};

class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;
  int sortingOrder = 0;
  bool visible = true;
  virtual void Draw(DrawContext& context) = 0;
  // Creation order breaks sorting ties.
  [[nodiscard]] uint64_t sequence() const { return sequence_; }

 private:
  uint64_t sequence_;
};

}  // namespace engine
