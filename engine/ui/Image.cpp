// Image drawing, including the partial fills. A radial fill sweeps over the whole rectangle
// (its edge follows the rectangle's border, not a circle), as a cooldown overlay on a square
// icon expects.
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <utility>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

namespace {
float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360.0f : a;
}
}  // namespace

void Image::SetNativeSize() {
  Vector2 px;
  if (!sprite.empty() && RenderAssets::ImageSize(sprite, px)) RectTransform::Ensure(*gameObject()).size = px;
}

void Image::DrawUI(DrawContext& context) {
  Color c = drawColor();
  if (c.a <= 0) return;
  const std::string& image = stateSprite != nullptr ? *stateSprite : sprite;
  float amount = type == ImageType::Filled ? Clamp01(fillAmount) : 1.0f;
  if (amount <= 0) return;
  if (amount >= 1) {
    Vector2 corners[4];
    RectTransform::WorldCorners(*gameObject(), corners);
    if (image.empty()) {
      context.FillPolygon(corners, c);
    } else {
      context.DrawImage(image, corners, c);
    }
    return;
  }
  if (fillMethod == FillMethod::Radial360) {
    DrawRadial(context, image, c, amount);
    return;
  }
  // A bar: the filled part of the rectangle, with the image cropped to match.
  Rect r = RectTransform::LocalRectOf(*gameObject());
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  if (fillMethod == FillMethod::Horizontal) {
    if (fillOrigin == 1) u0 = 1 - amount; else u1 = amount;
  } else {
    if (fillOrigin == 1) v0 = 1 - amount; else v1 = amount;
  }
  const Transform& t = transform();
  auto at = [&](float u, float v) {
    return Vector2(t.TransformPoint({r.x + u * r.width, r.y + v * r.height, 0}));
  };
  Vector2 pts[6] = {at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v0), at(u1, v1), at(u0, v1)};
  Vector2 uv[6] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}};
  context.DrawTriangles(image, pts, uv, c);
}

bool Image::CoversScreen(DrawContext& context, Vector2 min, Vector2 max) const {
  const Color c = drawColor();
  if (c.a < 1 || (type == ImageType::Filled && fillAmount < 1)) return false;
  Vector2 corners[4];
  RectTransform::WorldCorners(*gameObject(), corners);
  // Upright and over the whole box.
  constexpr float kTolerance = 1e-3f;
  const bool upright = std::fabs(corners[0].y - corners[1].y) < kTolerance &&
                       std::fabs(corners[1].x - corners[2].x) < kTolerance &&
                       std::fabs(corners[2].y - corners[3].y) < kTolerance &&
                       std::fabs(corners[3].x - corners[0].x) < kTolerance;
  if (!upright) return false;
  const Vector2 lo{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)};
  const Vector2 hi{std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)};
  if (lo.x > min.x || lo.y > min.y || hi.x < max.x || hi.y < max.y) return false;
  const std::string& image = stateSprite != nullptr ? *stateSprite : sprite;
  return image.empty() || context.Opaque(image, corners);
}

void Image::DrawRadial(DrawContext& context, const std::string& image, Color c, float amount) {
  Rect r = RectTransform::LocalRectOf(*gameObject());
  Vector2 mid = r.centre();
  float hw = r.width * 0.5f, hh = r.height * 0.5f;
  if (hw <= 0 || hh <= 0) return;
  static constexpr float kOriginAngle[4] = {270, 0, 90, 180};  // bottom, right, top, left
  float start = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
  float dir = fillClockwise ? -1.0f : 1.0f;
  float sweep = amount * 360.0f;
  const Transform& t = transform();
  Vector2 whole[4];
  RectTransform::WorldCorners(*gameObject(), whole);

  // The sweep starts at an edge's middle, so each whole quarter turn of it covers one quarter
  // of the rectangle, and the rest lies in the next quarter: every piece is convex, and pieces
  // that meet share their edge exactly.
  const int quarters = std::min(3, static_cast<int>(amount * 4.0f));
  for (int q = 0; q < quarters; ++q) {
    const float a0 = (start + dir * 90.0f * static_cast<float>(q)) * kDeg2Rad;
    const float a1 = (start + dir * 90.0f * static_cast<float>(q + 1)) * kDeg2Rad;
    const float sx = std::cos(a0) + std::cos(a1) > 0 ? 1.0f : 0.0f;  // right half or left
    const float sy = std::sin(a0) + std::sin(a1) > 0 ? 1.0f : 0.0f;  // top half or bottom
    const Vector2 lo{r.x + sx * hw, r.y + sy * hh};
    const Vector2 hi{lo.x + hw, lo.y + hh};
    const Vector2 quad[4] = {t.TransformPoint({lo.x, lo.y, 0}), t.TransformPoint({hi.x, lo.y, 0}),
                             t.TransformPoint({hi.x, hi.y, 0}), t.TransformPoint({lo.x, hi.y, 0})};
    context.DrawImageConvex(image, whole, quad, c);
  }
  const float base = 90.0f * static_cast<float>(quarters);
  if (sweep - base <= 0) return;

  // The rest: the middle, then the rim from where the whole quarters end to the sweep's end,
  // through the rectangle's corner between them if there is one.
  float corner = std::atan2(hh, hw) / kDeg2Rad;
  float corners[4] = {corner, 180 - corner, 180 + corner, 360 - corner};
  auto rim = [&](float offset) {
    float a = (start + dir * offset) * kDeg2Rad;
    float cx = std::cos(a), cy = std::sin(a);
    float s = std::min(std::fabs(cx) > 1e-6f ? hw / std::fabs(cx) : 1e30f, std::fabs(cy) > 1e-6f ? hh / std::fabs(cy) : 1e30f);
    return Vector2{mid.x + cx * s, mid.y + cy * s};
  };
  Vector2 piece[4];
  int n = 0;
  piece[n++] = t.TransformPoint(mid);
  piece[n++] = t.TransformPoint(rim(base));
  for (float a : corners) {
    const float o = Wrap360(dir * (a - start));
    if (o > base && o < sweep) piece[n++] = t.TransformPoint(rim(o));
  }
  piece[n++] = t.TransformPoint(rim(sweep));
  context.DrawImageConvex(image, whole, std::span<const Vector2>(piece, static_cast<std::size_t>(n)), c);
}

}  // namespace engine
