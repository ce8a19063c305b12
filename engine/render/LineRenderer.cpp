// Line drawing; the width clamp lives here so every context sees a sane width.
#include "engine/render/LineRenderer.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

void LineRenderer::Draw(DrawContext& context) {
  Vector2 a = startPosition, b = endPosition;
  if (!useWorldSpace) {
    a = transform().TransformPoint(startPosition);
    b = transform().TransformPoint(endPosition);
  }
  float w0 = drawnStartWidth(), w1 = drawnEndWidth();
  if (w0 <= 0 && w1 <= 0) return;
  context.DrawGradientLine(a, b, w0, w1, startColor, endColor);
}

}  // namespace engine
