// Sprite drawing: corners go through the full transform chain so rotation and mirroring hold.
#include "engine/render/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/RenderAssets.hpp"

namespace engine {

// The size stays as it was when there is no sprite, pixelsPerUnit is not positive or ImageSize
// fails. An image of 200 by 50 pixels at 100 per unit becomes 2 by 0.5.
void SpriteRenderer::SetNativeSize(float pixelsPerUnit) {
  Vector2 px;
  if (!sprite.empty() && pixelsPerUnit > 0 && RenderAssets::ImageSize(sprite, px)) size = px / pixelsPerUnit;
}

void SpriteRenderer::WorldCorners(Vector2 (&out)[4]) const {
  // Offsets are taken from the pivot, which sits at the local origin: width 2 with pivot.x 0.25
  // spans -0.5 to 1.5, and flipX makes that 0.5 to -1.5.
  float x0 = -pivot.x * size.x, x1 = x0 + size.x;
  float y0 = -pivot.y * size.y, y1 = y0 + size.y;
  // Flipping swaps the image's sides about the pivot, as a mirrored scale would.
  if (flipX) {
    x0 = -x0;
    x1 = -x1;
  }
  if (flipY) {
    y0 = -y0;
    y1 = -y1;
  }
  const Transform& t = transform();
  out[0] = t.TransformPoint({x0, y0, 0});
  out[1] = t.TransformPoint({x1, y0, 0});
  out[2] = t.TransformPoint({x1, y1, 0});
  out[3] = t.TransformPoint({x0, y1, 0});
}

bool SpriteRenderer::Covers(DrawContext& context, Vector2 min, Vector2 max) {
  if (color.a < 1 || (shape == SpriteShape::Ellipse && sprite.empty())) return false;
  Vector2 c[4];
  WorldCorners(c);
  constexpr float kTolerance = 1e-4f;
  // The bounds test below holds only for edges along the axes. A quarter turn is refused too,
  // since c[0] and c[1] then differ in y.
  const bool upright = std::fabs(c[0].y - c[1].y) < kTolerance && std::fabs(c[1].x - c[2].x) < kTolerance &&
                       std::fabs(c[2].y - c[3].y) < kTolerance && std::fabs(c[3].x - c[0].x) < kTolerance;
  if (!upright) return false;
  // Mirroring can put c[0] right of or above c[2], so the bounds are sorted.
  const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
  const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
  if (x0 > min.x || y0 > min.y || x1 < max.x || y1 < max.y) return false;
  return sprite.empty() || context.Opaque(sprite, c);
}

void SpriteRenderer::Draw(DrawContext& context) {
  if (color.a <= 0) return;
  if (shape == SpriteShape::Ellipse && sprite.empty()) {
    constexpr int kSegments = 40;
    Vector2 points[kSegments];
    const Transform& t = transform();
    Vector2 c{(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    for (int i = 0; i < kSegments; ++i) {
      float a = 2.0f * kPi * static_cast<float>(i) / kSegments;
      // Points lie 9 degrees apart, the last at 351, so the first is not repeated.
      points[i] = t.TransformPoint({c.x + 0.5f * size.x * std::cos(a), c.y + 0.5f * size.y * std::sin(a), 0});
    }
    context.FillPolygon(points, color);
    return;
  }
  // An ellipse with a sprite also gets here and is drawn as its image.
  Vector2 corners[4];
  WorldCorners(corners);
  if (sprite.empty()) {
    context.FillPolygon(corners, color);
  } else {
    context.DrawImage(sprite, corners, color);
  }
}

}  // namespace engine
