// Interface text: a string drawn inside the control's rectangle with an alignment. It does not
// stop presses by default, so a label on a button never steals the button's clicks.
#pragma once

#include <string>

#include "engine/ui/Graphic.hpp"

namespace engine {

enum class TextAnchor : uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

class Text final : public Graphic {
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 28;  // canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;
  // A text too wide for its rectangle breaks into lines at its width when set; what still does
  // not fit is drawn smaller. Every text stays inside its rectangle.
  bool wrap = false;
  // Drawn around the letters when not clear, `outlineWidth` canvas units wide, so that the text
  // reads over any picture beneath it.
  Color outline{0, 0, 0, 0};
  float outlineWidth = 2;

  void DrawUI(DrawContext& context) override;
};

}  // namespace engine
