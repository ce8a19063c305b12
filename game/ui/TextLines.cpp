#include "game/ui/TextLines.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>

#include "engine/core/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace game {

namespace {
// The width of an average character of the interface font, as a part of the font size.
constexpr float kCharWidth = 0.56f;
}  // namespace

std::string FitLines(std::string_view text, float width, float fontSize) {
  const auto perLine = static_cast<std::size_t>(std::max(1.0f, width / (kCharWidth * std::max(fontSize, 1.0f))));
  std::string out(text);
  std::size_t lineStart = 0;
  std::size_t lastSpace = std::string::npos;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\n') {
      lineStart = i + 1;
      lastSpace = std::string::npos;
      continue;
    }
    // A number keeps its unit on its line ("5 s.", "2.2 times"): the space after a digit is no
    // place to break.
    if (out[i] == ' ' && (i == 0 || !std::isdigit(static_cast<unsigned char>(out[i - 1])))) lastSpace = i;
    if (i - lineStart >= perLine && lastSpace != std::string::npos && lastSpace >= lineStart) {
      out[lastSpace] = '\n';
      lineStart = lastSpace + 1;
      lastSpace = std::string::npos;
    }
  }
  return out;
}

void SetFitted(engine::Text* label, std::string_view text) {
  if (label == nullptr) return;
  const auto* rect = label->gameObject()->GetComponent<engine::RectTransform>();
  label->text = rect != nullptr ? FitLines(text, rect->size.x, label->fontSize) : std::string(text);
}

}  // namespace game
