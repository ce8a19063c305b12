// Interface texts draw on one line unless broken: long designer texts (descriptions) are broken
// at spaces so each line fits the width of its box.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace game {

// `text` with spaces turned into line breaks so no line is wider than `width` canvas units at
// `fontSize` (a word longer than a line stays whole, and a number stays with the word after it).
[[nodiscard]] std::string FitLines(std::string_view text, float width, float fontSize);

// Sets the text broken to the width of its own box.
void SetFitted(engine::Text* label, std::string_view text);

}  // namespace game
