// What the menu screens share when they are built: reading their designer texts, and placing
// cards in rows (a shorter last row centred under the others).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {
class TemplateValues;
}

namespace game::menu {

// Each named field's text (empty when the scene file leaves it out).
void ReadTexts(const engine::TemplateValues& values, std::initializer_list<std::pair<const char*, std::string*>> fields);
// A list of texts; a null or non-text entry reads as "".
[[nodiscard]] std::vector<std::string> ReadList(const engine::TemplateValues& values, const std::string& field);

// Card `index` of `count` in rows of `columns`, `pitch` apart, row r at height rowY[r].
[[nodiscard]] engine::Vector2 CardAt(std::size_t index, std::size_t count, std::size_t columns, float pitch,
                                     const std::vector<float>& rowY);

}  // namespace game::menu
