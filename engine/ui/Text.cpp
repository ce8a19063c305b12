// Interface text placement: the alignment picks a point of the rectangle and the same point of
// the text's box is put on it.
#include "engine/ui/Text.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

void Text::DrawUI(DrawContext& context) {
  Color c = drawColor();
  if (text.empty() || c.a <= 0) return;
  Vector2 corners[4];
  RectTransform::WorldCorners(*gameObject(), corners);
  Vector2 lo = corners[0], hi = corners[0];
  for (Vector2 p : corners) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  int index = static_cast<int>(alignment);
  Vector2 pivot{static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
  Vector2 anchor{lo.x + pivot.x * (hi.x - lo.x), lo.y + pivot.y * (hi.y - lo.y)};
  // Canvas units to drawing units along the object's vertical axis.
  float unit = (Vector2(transform().TransformPoint({0, 1, 0})) - Vector2(transform().TransformPoint({0, 0, 0}))).Magnitude();
  const Vector2 box = hi - lo;
  context.DrawTextAligned(text, anchor, fontSize * unit, c, pivot, bold, box, wrap, outline, outlineWidth * unit);
}

}  // namespace engine
