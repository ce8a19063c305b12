// World text: one cached raster per string and size, tinted per draw.
#include "engine/render/TextRenderer.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"

namespace engine {

void TextRenderer::Draw(DrawContext& context) {
  if (text.empty()) return;
  float scale = std::fabs(transform().lossyScale().y);
  context.DrawTextAligned(text, transform().position(), fontSize * scale, color, pivot, bold);
}

}  // namespace engine
