/*
 * Fetches one sheet over HTTP as comma-separated text and turns it into rows of cells. GetCell and
 * GetTable both go through LoadWebClient, which builds the address and passes it on to
 * LoadWebClient3; the body then comes back through a lambda that parses it with ParseCsv. The
 * whole chain runs before the outer call returns, so the lambdas may capture the caller's
 * arguments by reference. No state is kept between calls.
 */
#include "game/core/sheet/ReadExcelOnline.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/platform/Http.hpp"
#include "engine/platform/Settings.hpp"
#include "game/core/ads/UrlEscape.hpp"
#include "game/core/sheet/AddData.hpp"

namespace game {

namespace {

using engine::Log;

std::string WithoutCarriageReturns(std::string_view text) {
  std::string out(text);
  std::erase(out, '\r');
  return out;
}

// Downloaded text reaches the terminal through the log; control bytes other than line feed and
// tab are written as \xNN so a download cannot drive the terminal.
std::string ForLog(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative, pass the test
    // against 0x20 and index kHex below zero. As unsigned values they fail both tests, so UTF-8
    // text goes through unchanged.
    const auto byte = static_cast<unsigned char>(ch);
    if ((byte < 0x20 && ch != '\n' && ch != '\t') || byte == 0x7f) {
      out += "\\x";
      // The byte 0x1B comes out as \x1B: its high four bits give 1, its low four give B.
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0x0F]);
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

}  // namespace

void ReadExcelOnline::LoadWebClient3(const std::string& url, const TextCallback& callback) {
  const engine::HttpResult result = engine::Http::GetBlocking(url, kTimeoutSeconds);
  if (!result.ok) Log::Warning("ReadExcelOnline: the download of ", url, " failed: ", result.error);
  if (callback) callback(result.body);
}

std::string ReadExcelOnline::ExportUrl(std::string_view documentId, std::string_view sheetName) {
  const std::optional<std::string> host = WebBase(engine::Settings::GetString(kHostSetting), kHostSetting);
  if (!host) return {};
  return *host + "/spreadsheets/d/" + EscapeUrlComponent(documentId) +
         "/gviz/tq?tqx=out:csv&sheet=" + EscapeUrlComponent(sheetName);
}

void ReadExcelOnline::LoadWebClient(std::string_view documentId, std::string_view sheetName,
                                    const TextCallback& callback) {
  const std::string url = ExportUrl(documentId, sheetName);
  // An empty address means WebBase gave no host. The callback is not called in that case, whereas
  // a failed download still calls it.
  if (url.empty()) {
    Log::Warning("ReadExcelOnline: no spreadsheet address, so nothing was downloaded");
    return;
  }
  LoadWebClient3(url, callback);
}

ReadExcelOnline::Table ReadExcelOnline::ParseCsv(std::string_view text) {
  Table table;
  for (const std::string& line : SplitText(WithoutCarriageReturns(text), '\n')) {
    Row cells = SplitText(line, ',');
    // SplitText gives at least one piece, so front() exists even for a blank line, which becomes a
    // row of one empty cell.
    if (cells.front() == "End") {
      Log::Info("End");
      break;
    }
    table.push_back(std::move(cells));
  }
  return table;
}

std::string ReadExcelOnline::Unquote(std::string_view cell) {
  // The length test keeps a lone quote from counting as both the opening and the closing one.
  if (cell.size() < 2 || cell.front() != '"' || cell.back() != '"') return {};
  return std::string(cell.substr(1, cell.size() - 2));
}

void ReadExcelOnline::GetCell(std::string_view documentId, std::string_view sheetName, int column, int row,
                              const TextCallback& callback) {
  LoadWebClient(documentId, sheetName, [&](const std::string& text) {
    const Table table = ParseCsv(text);
    // The row is checked first because the column's limit is the length of that very row; rows may
    // differ in length.
    if (row < 0 || static_cast<std::size_t>(row) >= table.size() || column < 0 ||
        static_cast<std::size_t>(column) >= table[static_cast<std::size_t>(row)].size()) {
      Log::Error("Out of range");
      return;
    }
    const std::string& cell = table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    std::string value = Unquote(cell);
    // Unquote gives an empty string both for a malformed cell and for a pair of quotes with
    // nothing between them; comparing the raw cell keeps the second, a truly empty cell, from
    // being reported.
    if (value.empty() && cell != "\"\"") {
      Log::Warning("ReadExcelOnline: the cell at row ", row, ", column ", column,
                   " is not enclosed in quotes; it reads as empty");
    }
    if (callback) callback(value);
  });
}

void ReadExcelOnline::GetTable(std::string_view documentId, std::string_view sheetName,
                               const TableCallback& callback) {
  LoadWebClient(documentId, sheetName, [&](const std::string& text) {
    Log::Info(ForLog(WithoutCarriageReturns(text)));
    const Table table = ParseCsv(text);
    for (std::size_t r = 0; r < table.size(); ++r) {
      for (std::size_t c = 0; c < table[r].size(); ++c) Log::Info(ForLog(table[r][c]), " ", r, " : ", c);
    }
    if (callback) callback(table);
  });
}

}  // namespace game
