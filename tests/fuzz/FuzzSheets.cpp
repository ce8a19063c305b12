// The spreadsheet import's readers from any text: the tab-separated table and the CSV export,
// with the quoted cells of the export.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/core/sheet/AddData.hpp"
#include "game/core/sheet/ReadExcelOnline.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzzsupport::Text(data, size);
  const game::AddData::Table tsv = game::AddData::GetCell(text);
  // One row per line after the header.
  if (tsv.size() != game::AddData::GetData(text).size()) std::abort();
  const game::ReadExcelOnline::Table csv = game::ReadExcelOnline::ParseCsv(text);
  for (const auto& row : csv) {
    for (const std::string& cell : row) {
      if (game::ReadExcelOnline::Unquote(cell).size() > cell.size()) std::abort();
    }
  }
  return 0;
}
