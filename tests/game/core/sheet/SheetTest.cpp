// The designer-table readers: the tab-separated text asset, and the online sheet's CSV export
// fetched from a local stand-in for the service (the address escaping, the End row, the quotes,
// out-of-range and malformed cells, a failed download).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/platform/Settings.hpp"
#include "game/core/sheet/AddData.hpp"
#include "game/core/sheet/ReadExcelOnline.hpp"
#include "tests/support/TinyHttpServer.hpp"

namespace {

using game::AddData;
using game::ReadExcelOnline;
using Table = std::vector<std::vector<std::string>>;

// Checks the two table readers on literal text first, then the online reader end to end against a
// local HTTP server. The fixture starts the server with the body a test wants and writes its
// address into the host setting, which is where the reader takes its host from. Results come back
// through callbacks, and the tests look at the captured variable right after the call, so they
// count on the callback having run by then. What the reader prints is checked by capturing the log
// around the call.
TEST(AddDataTest, HeaderIsDroppedAndEveryLineSplitsAtEveryTab) {
  struct Case {
    const char* what;
    std::string text;
    Table table;
  } cases[] = {
      {"one line", "id\tname", {}},
      {"empty text", "", {}},
      {"closing tab", "h\na\tb\t", {{"a", "b", ""}}},
      {"carriage return stays", "h\r\nx\ty\r\nz", {{"x", "y\r"}, {"z"}}},
      {"empty cells kept", "h\n\t\t\n1", {{"", "", ""}, {"1"}}},
      {"trailing line feed", "h\na\n", {{"a"}, {""}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AddData::GetCell(c.text), c.table) << c.what;
    // LoadFile yields one entry per line after the header, so its size has to equal the number of
    // rows GetCell makes of the same text.
    EXPECT_EQ(AddData::LoadFile(c.text).size(), c.table.size()) << c.what;
  }
  EXPECT_EQ(AddData::GetData("h\nfirst\nsecond"), (std::vector<std::string>{"first", "second"}));
}

// The table ends at a row whose first cell is exactly End: quotes or a leading space make it
// ordinary data, and further cells on the End row do not matter. Cells keep their quotes at this
// stage, and carriage returns vanish even from inside a cell.
TEST(ReadExcelOnlineTest, TableStopsAtTheBareEndRowOnly) {
  struct Case {
    const char* what;
    std::string text;
    Table table;
  } cases[] = {
      {"bare End", "\"a\",\"b\"\r\n\"c\",\"d\"\r\nEnd,\"x\"\n\"e\",\"f\"", {{"\"a\"", "\"b\""}, {"\"c\"", "\"d\""}}},
      {"quoted End", "\"a\"\n\"End\"\n\"b\"", {{"\"a\""}, {"\"End\""}, {"\"b\""}}},
      {"End with spaces", "\"a\"\n End\n", {{"\"a\""}, {" End"}, {""}}},
      {"carriage returns removed", "\"a\r\"\r,\"b\"", {{"\"a\"", "\"b\""}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadExcelOnline::ParseCsv(c.text), c.table) << c.what;
}

class ReadExcelOnlineServerTest : public ::testing::Test {
 protected:
  // Settings are static and would outlive the test, so the host is cleared before the next one
  // runs.
  void TearDown() override { engine::Settings::Clear(); }
  void Serve(const std::string& body, const std::string& status = "200 OK") {
    server.emplace(body, status);
    ASSERT_TRUE(server->Running());
    // The host is given with a closing slash on purpose; the target checked further down still
    // starts with a single one.
    engine::Settings::SetString(ReadExcelOnline::kHostSetting, server->Address() + "/");
  }
  // The cell's text, or nullopt when the callback was not called.
  std::optional<std::string> Cell(int column, int row) {
    std::optional<std::string> got;
    ReadExcelOnline::GetCell("doc", "Sheet1", column, row, [&](const std::string& value) { got = value; });
    return got;
  }

  // Optional because the body is known only inside each test; Serve() builds the server in place,
  // as it can be neither copied nor moved.
  std::optional<testsupport::TinyHttpServer> server;
};

TEST_F(ReadExcelOnlineServerTest, DocumentIdAndSheetNameAreEscapedIntoTheAddress) {
  Serve("\"x\"");
  std::string text;
  // Each value holds characters that would change the address if sent raw: the slashes and
  // question mark of the id would split the path or start the query, and the & and # of the sheet
  // name would begin a new parameter or a fragment.
  ReadExcelOnline::LoadWebClient("1a b/../c?x", "Heroes & Items#2", [&](const std::string& t) { text = t; });
  EXPECT_EQ(text, "\"x\"");
  EXPECT_EQ(server->LastTarget(), "/spreadsheets/d/1a%20b%2F..%2Fc%3Fx/gviz/tq?tqx=out:csv&sheet=Heroes%20%26%20Items%232");
}

TEST_F(ReadExcelOnlineServerTest, GetCellStripsTheQuotesAndRefusesCellsOutsideTheTable) {
  Serve("\"id\",\"name\"\r\n\"1\",\"Pellis\",x,\"\"\r\nEnd\r\n\"2\",\"Omrik\"\r\n");
  // Rows differ in length, so the column limit belongs to the row: column 2 exists in row 1, which
  // has four cells, but not in row 0, which has two. Row 2 would be the End row, so it is already
  // outside the table.
  struct Case {
    int column;
    int row;
    std::optional<std::string> value;  // nullopt: "Out of range", no callback
  } cases[] = {
      {0, 0, "id"}, {1, 1, "Pellis"},
      {2, 1, ""},   // a cell too short to strip reads as empty
      {3, 1, ""},   // an empty quoted cell
      {2, 0, std::nullopt}, {0, 2, std::nullopt}, {-1, 0, std::nullopt}, {0, -1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column) + ", row " + std::to_string(c.row));
    engine::Log::StartCapture();
    EXPECT_EQ(Cell(c.column, c.row), c.value);
    const std::string log = engine::Log::StopCapture();
    // Ties the message to the missing callback in both directions: it must appear for a refused
    // cell and must not appear for one that was delivered.
    EXPECT_EQ(log.find("Out of range") != std::string::npos, !c.value.has_value()) << log;
    EXPECT_NE(log.find("End\n"), std::string::npos) << "the reader says where it stopped";
  }
}

TEST_F(ReadExcelOnlineServerTest, AnUnquotedCellReadsAsEmpty) {
  // Stripping needs a double quote at both ends: bc has none, 'quoted' has the wrong kind and the
  // last cell has only the opening one, so columns 1 to 3 read as empty.
  Serve("\"a\",bc,'quoted',\"open");
  for (int column = 1; column <= 3; ++column) EXPECT_EQ(Cell(column, 0), std::optional<std::string>("")) << column;
  EXPECT_EQ(Cell(0, 0), std::optional<std::string>("a"));
}

TEST_F(ReadExcelOnlineServerTest, GetTableKeepsTheQuotesAndLogsTheTextAndEveryCell) {
  Serve("\"a\",\"b\"\r\n\"c\"\r\nEnd\r\n\"gone\"");
  engine::Log::StartCapture();
  Table table;
  ReadExcelOnline::GetTable("doc", "Sheet1", [&](const Table& t) { table = t; });
  const std::string log = engine::Log::StopCapture();
  EXPECT_EQ(table, (Table{{"\"a\"", "\"b\""}, {"\"c\""}}));
  // The downloaded text is logged whole, past the End row too, with its carriage returns gone.
  EXPECT_NE(log.find("\"a\",\"b\"\n\"c\"\nEnd\n\"gone\"\n"), std::string::npos) << log;
  // Each cell is logged with its row first and its column second, so "c" at the start of the
  // second row is 1 : 0.
  EXPECT_NE(log.find("\"a\" 0 : 0\n\"b\" 0 : 1\n\"c\" 1 : 0\n"), std::string::npos) << log;
  // A row read past End would have been number 2, so this prefix would show up in the log if
  // parsing had not stopped.
  EXPECT_EQ(log.find("gone\" 2"), std::string::npos) << log;
}

TEST_F(ReadExcelOnlineServerTest, ControlCharactersOfADownloadAreLoggedEscaped) {
  // The hex escape ends at the bracket, which is no hex digit, so the cell starts with one escape
  // character followed by [2J.
  Serve("\"\x1b[2J\"");
  engine::Log::StartCapture();
  // No callback is passed, and the cells must be logged all the same.
  ReadExcelOnline::GetTable("doc", "Sheet1", nullptr);
  const std::string log = engine::Log::StopCapture();
  EXPECT_EQ(log.find('\x1b'), std::string::npos) << log;
  EXPECT_NE(log.find("\"\\x1B[2J\" 0 : 0"), std::string::npos) << log;
}

TEST_F(ReadExcelOnlineServerTest, AFailedDownloadGivesWhatItProducedAndAWarning) {
  Serve("no such sheet", "404 Not Found");
  engine::Log::StartCapture();
  std::optional<std::string> text;
  ReadExcelOnline::LoadWebClient("doc", "Sheet1", [&](const std::string& t) { text = t; });
  // The body of the error reply still reaches the callback; the log is the only sign that the
  // download failed.
  EXPECT_EQ(text, std::optional<std::string>("no such sheet"));
  EXPECT_NE(engine::Log::StopCapture().find("failed"), std::string::npos);
}

TEST_F(ReadExcelOnlineServerTest, AnUnusableHostDownloadsNothing) {
  // Among the refused hosts are one with a file scheme and one that already carries a query. For
  // these the export address comes out empty and the callback is not called.
  for (const char* host : {"", "file:///etc", "https://sheets.example.com/?a=1"}) {
    engine::Settings::SetString(ReadExcelOnline::kHostSetting, host);
    bool called = false;
    ReadExcelOnline::LoadWebClient("doc", "Sheet1", [&](const std::string&) { called = true; });
    EXPECT_FALSE(called) << host;
    EXPECT_EQ(ReadExcelOnline::ExportUrl("doc", "Sheet1"), "") << host;
  }
}

}  // namespace
