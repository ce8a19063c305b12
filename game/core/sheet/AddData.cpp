/*
 * Turns tab-separated sheet text into a table of string cells, one row per line, leaving out the
 * first line.
 */
#include "game/core/sheet/AddData.hpp"

namespace game {

// Empty pieces are kept: "a,,b" cut at commas gives "a", "" and "b", and empty text gives one
// empty piece.
std::vector<std::string> SplitText(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const std::size_t at = text.find(separator);
    pieces.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

std::vector<std::string> AddData::LoadFile(std::string_view text) {
  std::vector<std::string> lines = SplitText(text, '\n');
  // SplitText returns at least one piece, so there is always a first line to erase.
  lines.erase(lines.begin());
  return lines;
}

std::vector<std::string> AddData::GetData(std::string_view text) { return LoadFile(text); }

AddData::Row AddData::GetTypeDataInLine(std::string_view line) { return SplitText(line, '\t'); }

AddData::Table AddData::GetCell(std::string_view text) {
  Table table;
  for (const std::string& line : LoadFile(text)) table.push_back(GetTypeDataInLine(line));
  return table;
}

}  // namespace game
