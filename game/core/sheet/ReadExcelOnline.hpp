// Downloads one sheet of an online spreadsheet as comma-separated text (the service's CSV
// export) and hands back one cell or the whole table. A designer tool: nothing in the game calls
// it, and every call waits for its download.
//
// The export wraps each cell in double quotes. Carriage returns are dropped, rows split at line
// feeds and cells at commas (a comma or line feed inside a cell is not supported). The table
// ends before the first row whose first cell is the bare word End (a quoted "End" does not count).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ReadExcelOnline final {
 public:
  using Row = std::vector<std::string>;
  using Table = std::vector<Row>;
  using TextCallback = std::function<void(const std::string&)>;
  using TableCallback = std::function<void(const Table&)>;

  // Settings key of the spreadsheet service's address ("https://host").
  static constexpr const char* kHostSetting = "spreadsheetHost";
  static constexpr double kTimeoutSeconds = 20.0;

  ReadExcelOnline() = delete;

  // Downloads `url`, then calls `callback` with the text the download produced (empty, with a
  // warning, when it failed); returns after the callback.
  static void LoadWebClient3(const std::string& url, const TextCallback& callback);
  // Downloads the export of one sheet; nothing (a warning) when the host setting is unusable.
  static void LoadWebClient(std::string_view documentId, std::string_view sheetName, const TextCallback& callback);
  // The cell at column `column`, row `row`, without its quotes. A row or column outside the
  // table logs "Out of range" and the callback is not called; a cell that is not enclosed in
  // quotes is malformed and reads as empty.
  static void GetCell(std::string_view documentId, std::string_view sheetName, int column, int row,
                      const TextCallback& callback);
  // The whole table, cells with their quotes; the text and every cell are logged on the way.
  static void GetTable(std::string_view documentId, std::string_view sheetName, const TableCallback& callback);

  // The export address: the host, then "/spreadsheets/d/{id}/gviz/tq?tqx=out:csv&sheet={name}"
  // with both values percent-encoded. Empty when the host setting is unusable.
  [[nodiscard]] static std::string ExportUrl(std::string_view documentId, std::string_view sheetName);
  // The table of an export's text (carriage returns already removed or not).
  [[nodiscard]] static Table ParseCsv(std::string_view text);
  // A quoted cell's text; empty for a cell too short or not enclosed in quotes.
  [[nodiscard]] static std::string Unquote(std::string_view cell);
};

}  // namespace game
