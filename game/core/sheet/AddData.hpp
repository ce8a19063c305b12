// Reads a designer table saved as tab-separated text: the first line is the header, every
// following line (split at line feeds) is a row, split at every tab into cells.
// A designer tool: nothing in the game calls it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class AddData final {
 public:
  using Row = std::vector<std::string>;
  using Table = std::vector<Row>;

  AddData() = delete;

  // The lines after the header, as they stand (a carriage return before a line feed stays at
  // the end of its line). A text with a trailing line feed ends with an empty line.
  [[nodiscard]] static std::vector<std::string> LoadFile(std::string_view text);
  // The same lines.
  [[nodiscard]] static std::vector<std::string> GetData(std::string_view text);
  // The cells of one line, split at every tab: "a\tb\t" is "a", "b" and "".
  [[nodiscard]] static Row GetTypeDataInLine(std::string_view line);
  // The table: one row of cells per line after the header.
  [[nodiscard]] static Table GetCell(std::string_view text);
};

// Splits at every `separator`: n separators give n + 1 pieces, empty ones included.
[[nodiscard]] std::vector<std::string> SplitText(std::string_view text, char separator);

}  // namespace game
