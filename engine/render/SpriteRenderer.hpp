// An image from assets/, or a plain coloured rectangle or ellipse when there is none, drawn
// with its object's world transform (a negative scale mirrors it).
#pragma once

#include <string>

#include "engine/render/Renderer.hpp"

namespace engine {

enum class SpriteShape : uint8_t { Rectangle, Ellipse };

class SpriteRenderer final : public Renderer {
 public:
  std::string sprite;  // path under assets/; empty draws the shape
  SpriteShape shape = SpriteShape::Rectangle;
  Vector2 size{1, 1};      // world units before the transform's scale
  Vector2 pivot{0.5f, 0.5f};  // 0,0 bottom-left .. 1,1 top-right
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  // Sizes the sprite from its image's pixels at the given pixels per world unit.
  void SetNativeSize(float pixelsPerUnit = 100);
  // The four corners in world space (bottom-left, bottom-right, top-right, top-left as drawn).
  void WorldCorners(Vector2 (&out)[4]) const;
  void Draw(DrawContext& context) override;
  [[nodiscard]] bool Covers(DrawContext& context, Vector2 min, Vector2 max) override;
};

}  // namespace engine
