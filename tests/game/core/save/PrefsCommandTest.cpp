// `game prefs`: one escaped key<TAB>value line per key, sorted, no store made where there was
// none, and a save only read: a damaged one is reported and kept exactly as it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include <sqlite3.h>

#include "engine/store/PlayerPrefs.hpp"
#include "game/core/save/PrefsCommand.hpp"
#include "tests/game/core/save/SaveFixture.hpp"

namespace game {
namespace {

using engine::PlayerPrefs;

// Runs RunPrefsCommand on throwaway folders and checks its exit code, its listing on out and its
// notice on err. The folders are filled through PlayerPrefs or with raw bytes and SQLite calls,
// and are always closed before the command gets the path. Folder() photographs names and bytes
// before and after a run, which is how the tests prove that nothing was touched. Among these cases
// a damaged file alone must give a nonzero exit.
TEST(PrefsCommand, ListsEveryKeySortedOneLineEach) {
  savetest::TempDir dir;
  ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
  PlayerPrefs::SetString("Heroes Key", R"({"Items":[{"heroID":1,"locked":false,"level":1}]})");
  PlayerPrefs::SetInt("Coin Key", -25);
  PlayerPrefs::SetFloat("Volume", 0.7f);
  // Holds a tab, a newline and a backslash, which would blur the key<TAB>value lines if printed
  // raw. Each must come out as two characters.
  PlayerPrefs::SetString("Note", "two\tcolumns\nand a \\ line");
  PlayerPrefs::SetInt("Age", 13);
  PlayerPrefs::SetString("Empty", "");
  PlayerPrefs::Close();

  std::ostringstream out, err;
  EXPECT_EQ(RunPrefsCommand(dir.Path().string(), out, err), 0);
  // The keys were set in another order, so an exact match also proves the sorting. 0.7f must print
  // as 0.7, without the extra digits of its binary value.
  EXPECT_EQ(out.str(),
            "Age\t13\n"
            "Coin Key\t-25\n"
            "Empty\t\n"
            "Heroes Key\t{\"Items\":[{\"heroID\":1,\"locked\":false,\"level\":1}]}\n"
            "Note\ttwo\\tcolumns\\nand a \\\\ line\n"
            "Volume\t0.7\n");
  EXPECT_EQ(err.str(), "");
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> Folder(const std::filesystem::path& dir) {
  // Keyed by name, since directory_iterator promises no order and two snapshots must compare
  // equal.
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

TEST(PrefsCommand, ReadsASaveWithoutChangingAnythingInItsFolder) {
  savetest::TempDir dir;
  ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
  PlayerPrefs::SetInt("Coin Key", 40);
  PlayerPrefs::Close();
  // Taken after Close, so the store's own last writes cannot look like changes made by the
  // command.
  const auto before = Folder(dir.Path());
  std::ostringstream out, err;
  EXPECT_EQ(RunPrefsCommand(dir.Path().string(), out, err), 0);
  EXPECT_EQ(out.str(), "Coin Key\t40\n");
  EXPECT_EQ(Folder(dir.Path()), before);
}

TEST(PrefsCommand, ADamagedSaveIsReportedAndLeftAsItIs) {
  struct Case {
    const char* name;
    // A std::string because one case contains a zero byte: the explicit length 16 keeps the one
    // ending the SQLite header, where a C string would stop at 15.
    std::string bytes;  // the file as the damage left it
    const char* reported;
  } cases[] = {
      {"not a database", "these are not the bytes of a save", "not a database"},
      {"cut short", std::string("SQLite format 3\0", 16) + std::string(200, '\x7f'), "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    savetest::TempDir dir;
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the snapshot.
    std::ofstream(dir.Path() / PlayerPrefs::kFileName, std::ios::binary) << c.bytes;
    const auto before = Folder(dir.Path());
    std::ostringstream out, err;
    EXPECT_NE(RunPrefsCommand(dir.Path().string(), out, err), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(c.reported), std::string::npos) << err.str();
    EXPECT_EQ(Folder(dir.Path()), before) << "nothing moved aside, nothing made";
  }
}

TEST(PrefsCommand, ASaveKilledBeforeItsFirstWriteHoldsNothingYet) {
  // The next start plays a first run on it; the listing says as much and succeeds.
  for (const bool withLog : {false, true}) {
    SCOPED_TRACE(withLog ? "its log begun" : "no bytes");
    savetest::TempDir dir;
    const std::filesystem::path file = dir.Path() / PlayerPrefs::kFileName;
    std::ofstream(file, std::ios::binary).flush();
    if (withLog) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr), SQLITE_OK);
      // Closed before the snapshot, because SQLite may still tidy its log files while closing.
      sqlite3_close(db);
    }
    const auto before = Folder(dir.Path());
    std::ostringstream out, err;
    EXPECT_EQ(RunPrefsCommand(dir.Path().string(), out, err), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("holds nothing yet"), std::string::npos) << err.str();
    EXPECT_EQ(Folder(dir.Path()), before);
  }
}

TEST(PrefsCommand, AFolderWithoutASaveListsNothingAndStaysEmpty) {
  savetest::TempDir dir;
  // Only a path: the folder is never created here, so finding it afterwards would mean the command
  // made it.
  const std::filesystem::path nowhere = dir.Path() / "never-played";
  std::ostringstream out, err;
  EXPECT_EQ(RunPrefsCommand(nowhere.string(), out, err), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("no saved progress"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

}  // namespace
}  // namespace game
