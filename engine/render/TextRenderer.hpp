// Text placed in the world (a floating label), drawn at its object's position.
#pragma once

#include <string>

#include "engine/render/Renderer.hpp"

namespace engine {

class TextRenderer final : public Renderer {
 public:
  std::string text;
  float fontSize = 0.5f;  // world units, times the object's vertical scale
  Color color = Color::White();
  Vector2 pivot{0.5f, 0.5f};  // which point of the text's box sits on the object
  bool bold = false;

  void Draw(DrawContext& context) override;
};

}  // namespace engine
