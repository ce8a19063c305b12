/*
 * Reads text fields from template values and computes card positions in centred rows.
 */
#include "game/ui/MenuLayout.hpp"

#include <algorithm>

#include "engine/core/Template.hpp"

namespace game::menu {

void ReadTexts(const engine::TemplateValues& values, std::initializer_list<std::pair<const char*, std::string*>> fields) {
  for (const auto& [field, target] : fields) *target = values.String(field, "");
}

std::vector<std::string> ReadList(const engine::TemplateValues& values, const std::string& field) {
  std::vector<std::string> out;
  if (!values.Has(field) || !values.Raw()[field].is_array()) return out;
  // Non-text entries keep their place as "", so later entries keep their index.
  for (const auto& entry : values.Raw()[field]) out.push_back(entry.is_string() ? entry.get<std::string>() : "");
  return out;
}

// `index` must be below `count`, as the row's remainder is unsigned. Card 4 of 5 in 3 columns is
// second in a row of two: column 1 - 0.5, so x is half a pitch. Rows beyond `rowY` reuse its
// heights from the start.
engine::Vector2 CardAt(std::size_t index, std::size_t count, std::size_t columns, float pitch,
                       const std::vector<float>& rowY) {
  if (columns == 0 || rowY.empty()) return {};
  const std::size_t row = index / columns;
  const std::size_t inRow = std::min(columns, count - row * columns);
  const float column = static_cast<float>(index % columns) - (static_cast<float>(inRow) - 1) * 0.5f;
  return {column * pitch, rowY[row % rowY.size()]};
}

}  // namespace game::menu
