// PlayerPrefs: typed values, persistence, keys, broken files kept aside, use while closed, and a
// writer killed at random moments that never leaves a key with a value it did not write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "engine/store/StoreWriter.hpp"
#include "tests/support/TempDir.hpp"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::PrefKind;

using testsupport::TempDir;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string Garbage(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The files of `dir` whose name starts with the database's name and ".broken-".
std::vector<fs::path> BrokenFiles(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with(std::string(PlayerPrefs::kFileName) + ".broken-")) {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// The same, without the files that SQLite keeps beside a database.
std::vector<fs::path> BrokenDatabases(const fs::path& dir) {
  std::vector<fs::path> found = BrokenFiles(dir);
  std::erase_if(found, [](const fs::path& p) {
    const std::string name = p.filename().string();
    return name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
  });
  return found;
}

// The result of a one-row PRAGMA on its own connection to `file`.
std::string Pragma(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string result = "(failed)";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

class PlayerPrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetLevel(engine::LogLevel::Info);
    ASSERT_TRUE(PlayerPrefs::Open(dir_.Path()));
  }
  void TearDown() override { PlayerPrefs::Close(); }

  [[nodiscard]] fs::path File() const { return dir_.Path() / PlayerPrefs::kFileName; }

  TempDir dir_;
};

TEST_F(PlayerPrefsTest, OpensOneDatabaseInTheDirectoryInWalMode) {
  EXPECT_TRUE(PlayerPrefs::IsOpen());
  EXPECT_EQ(PlayerPrefs::FilePath(), File());
  EXPECT_TRUE(fs::is_regular_file(File()));
  EXPECT_EQ(Pragma(File(), "PRAGMA journal_mode"), "wal");
}

TEST_F(PlayerPrefsTest, IntRoundTripsAndDefaults) {
  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Gold", 7), 7);
  EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
  for (int v : {0, 1, -1, 12345, INT_MAX, INT_MIN}) {
    PlayerPrefs::SetInt("Gold", v);
    EXPECT_EQ(PlayerPrefs::GetInt("Gold", 99), v);
  }
  EXPECT_TRUE(PlayerPrefs::HasKey("Gold"));
  EXPECT_EQ(PlayerPrefs::KindOf("Gold"), PrefKind::Int);
}

TEST_F(PlayerPrefsTest, FloatRoundTripsExactly) {
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume", 0.5f), 0.5f);
  for (float v : {0.1f, -0.0f, 1e-45f, 3.40282347e38f, -7.25f, std::numeric_limits<float>::infinity()}) {
    PlayerPrefs::SetFloat("Volume", v);
    const float read = PlayerPrefs::GetFloat("Volume", 42.0f);
    EXPECT_EQ(read, v);
    EXPECT_EQ(std::signbit(read), std::signbit(v));
  }
  PlayerPrefs::SetFloat("Volume", std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("Volume", 1.0f)));
  EXPECT_EQ(PlayerPrefs::KindOf("Volume"), PrefKind::Float);
}

TEST_F(PlayerPrefsTest, StringRoundTripsAndDefaults) {
  EXPECT_EQ(PlayerPrefs::GetString("Name"), "");
  EXPECT_EQ(PlayerPrefs::GetString("Name", "Guest"), "Guest");
  const std::string values[] = {"",
                                "Kael",
                                "h\xc3\xa9ros \xe2\x9a\x94",
                                std::string("nul\0inside", 10),
                                "'); DROP TABLE prefs; --",
                                std::string(100000, 'x'),
                                std::string(3'000'000, 'y')};
  for (const std::string& v : values) {
    PlayerPrefs::SetString("Name", v);
    EXPECT_EQ(PlayerPrefs::GetString("Name", "default"), v);
  }
  EXPECT_EQ(PlayerPrefs::KindOf("Name"), PrefKind::String);
}

// The rows the database file itself holds, leaving out what is still only in its log; -1 while
// the file has no table yet.
long RowsInTheFileAlone(const fs::path& file) {
  const std::string uri = "file:" + file.string() + "?immutable=1";
  sqlite3* db = nullptr;
  long rows = -1;
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      rows = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return rows;
}

// A long run of sets fills the log; the store copies it back into the database while it stays
// open (on its own thread, as the sets go on), not only when it closes.
TEST_F(PlayerPrefsTest, TheLogIsCopiedBackWhileTheStoreStaysOpen) {
  constexpr int kSets = 4000;
  for (int i = 0; i < kSets; ++i) PlayerPrefs::SetInt("Hit" + std::to_string(i % 500), i);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (RowsInTheFileAlone(File()) < 500 && std::chrono::steady_clock::now() < deadline) {
    PlayerPrefs::SetInt("Tick", 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GE(RowsInTheFileAlone(File()), 500);
  EXPECT_EQ(PlayerPrefs::GetInt("Hit499"), kSets - 1);
  EXPECT_EQ(Pragma(File(), "PRAGMA integrity_check"), "ok");
}

TEST_F(PlayerPrefsTest, KeysAreDataNotSql) {
  const std::string key = "x' OR '1'='1";
  PlayerPrefs::SetInt(key, 5);
  PlayerPrefs::SetInt("other", 6);
  EXPECT_EQ(PlayerPrefs::GetInt(key), 5);
  PlayerPrefs::DeleteKey(key);
  EXPECT_FALSE(PlayerPrefs::HasKey(key));
  EXPECT_EQ(PlayerPrefs::GetInt("other"), 6);
  PlayerPrefs::SetInt("", 1);
  EXPECT_TRUE(PlayerPrefs::HasKey(""));
  EXPECT_EQ(PlayerPrefs::GetInt(""), 1);
}

TEST_F(PlayerPrefsTest, AGetOfAnotherTypeGivesTheDefault) {
  PlayerPrefs::SetInt("A", 5);
  EXPECT_EQ(PlayerPrefs::GetFloat("A", 2.0f), 2.0f);
  EXPECT_EQ(PlayerPrefs::GetString("A", "d"), "d");
  PlayerPrefs::SetFloat("B", 1.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("B", 3), 3);
  EXPECT_EQ(PlayerPrefs::GetString("B", "d"), "d");
  PlayerPrefs::SetString("C", "12");
  EXPECT_EQ(PlayerPrefs::GetInt("C", 4), 4);
  EXPECT_EQ(PlayerPrefs::GetFloat("C", 4.0f), 4.0f);
  // A set of another type replaces the value and its type.
  PlayerPrefs::SetString("A", "now text");
  EXPECT_EQ(PlayerPrefs::GetInt("A", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetString("A"), "now text");
  EXPECT_EQ(PlayerPrefs::KindOf("A"), PrefKind::String);
  EXPECT_EQ(PlayerPrefs::KindOf("missing"), PrefKind::None);
}

TEST_F(PlayerPrefsTest, ReopenPersists) {
  PlayerPrefs::SetInt("Gold", 1500);
  PlayerPrefs::SetFloat("Music", 0.25f);
  PlayerPrefs::SetString("Heroes", R"({"Items":[]})");
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  ASSERT_TRUE(PlayerPrefs::Open(dir_.Path()));
  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 1500);
  EXPECT_EQ(PlayerPrefs::GetFloat("Music"), 0.25f);
  EXPECT_EQ(PlayerPrefs::GetString("Heroes"), R"({"Items":[]})");
  EXPECT_TRUE(BrokenFiles(dir_.Path()).empty());
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
  PlayerPrefs::SetInt("A", 1);
  PlayerPrefs::SetFloat("B", 2.0f);
  PlayerPrefs::SetString("C", "3");
  PlayerPrefs::DeleteKey("B");
  PlayerPrefs::DeleteKey("never set");
  EXPECT_TRUE(PlayerPrefs::HasKey("A"));
  EXPECT_FALSE(PlayerPrefs::HasKey("B"));
  EXPECT_EQ(PlayerPrefs::GetFloat("B", -1.0f), -1.0f);
  EXPECT_TRUE(PlayerPrefs::HasKey("C"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("A"));
  EXPECT_FALSE(PlayerPrefs::HasKey("C"));
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
  PlayerPrefs::SetInt("A", 2);
  EXPECT_EQ(PlayerPrefs::GetInt("A"), 2);
}

TEST_F(PlayerPrefsTest, KeysAreSorted) {
  const std::vector<std::string> keys{"b", "a", "Z", "a2", "", "\xc3\xa9t\xc3\xa9", "a1", "B", "10", "9"};
  for (const std::string& k : keys) PlayerPrefs::SetInt(k, 1);
  PlayerPrefs::SetInt("a", 2);  // a rewrite adds no key
  std::vector<std::string> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(PlayerPrefs::Keys(), sorted);
}

TEST(PlayerPrefsOpen, CreatesTheDirectoryAndItsParents) {
  TempDir dir;
  const fs::path nested = dir.Path() / "a" / "b" / "Skirmish";
  ASSERT_TRUE(PlayerPrefs::Open(nested));
  PlayerPrefs::SetInt("x", 1);
  PlayerPrefs::Close();
  EXPECT_TRUE(fs::is_regular_file(nested / PlayerPrefs::kFileName));
}

TEST(PlayerPrefsOpen, AnUncreatableDirectoryLeavesTheStoreClosed) {
  TempDir dir;
  WriteFile(dir.Path() / "file", "x");
  engine::Log::StartCapture();
  EXPECT_FALSE(PlayerPrefs::Open(dir.Path() / "file" / "sub"));
  const std::string log = engine::Log::StopCapture();
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  EXPECT_NE(log.find("could not create the directory"), std::string::npos) << log;
}

TEST(PlayerPrefsClosed, ActsAsAnEmptyStoreAndLogsOnce) {
  PlayerPrefs::Close();
  engine::Log::StartCapture();
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  EXPECT_FALSE(PlayerPrefs::HasKey("Gold"));
  EXPECT_EQ(PlayerPrefs::GetInt("Gold", 3), 3);
  PlayerPrefs::SetInt("Gold", 5);
  EXPECT_EQ(PlayerPrefs::GetInt("Gold", 3), 3);
  PlayerPrefs::SetFloat("F", 1.0f);
  PlayerPrefs::SetString("S", "s");
  EXPECT_EQ(PlayerPrefs::GetFloat("F", 2.0f), 2.0f);
  EXPECT_EQ(PlayerPrefs::GetString("S", "d"), "d");
  PlayerPrefs::DeleteKey("Gold");
  PlayerPrefs::DeleteAll();
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
  EXPECT_TRUE(PlayerPrefs::FilePath().empty());
  const std::string log = engine::Log::StopCapture();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  EXPECT_NE(log.find("not open"), std::string::npos) << log;
}

TEST(PlayerPrefsDirectory, FollowsXdgDataHomeElseHome) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  const std::optional<std::string> savedXdg = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
  const std::optional<std::string> savedHome = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;

  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(PlayerPrefs::DefaultDirectory("Skirmish"), fs::path("/data/xdg/Skirmish"));
  setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored
  EXPECT_EQ(PlayerPrefs::DefaultDirectory("Skirmish"), fs::path("/home/player/.local/share/Skirmish"));
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(PlayerPrefs::DefaultDirectory("Skirmish"), fs::path("/home/player/.local/share/Skirmish"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(PlayerPrefs::DefaultDirectory("Skirmish"), fs::path("/home/player/.local/share/Skirmish"));

  if (savedXdg) setenv("XDG_DATA_HOME", savedXdg->c_str(), 1);
  if (savedHome) {
    setenv("HOME", savedHome->c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

// Opens the store in `dir` with stderr captured; returns what was written there.
std::string OpenCapturingStderr(const fs::path& dir, bool& opened) {
  testing::internal::CaptureStderr();
  opened = PlayerPrefs::Open(dir);
  return testing::internal::GetCapturedStderr();
}

TEST(PlayerPrefsBroken, AFileThatIsNotADatabaseIsKeptAsideAndReplaced) {
  engine::Log::SetLevel(engine::LogLevel::Info);
  TempDir dir;
  const fs::path file = dir.Path() / PlayerPrefs::kFileName;
  const std::string garbage = Garbage(8192, 1);
  const std::string garbageWal = Garbage(1000, 2);
  WriteFile(file, garbage);
  WriteFile(file.string() + "-wal", garbageWal);

  bool opened = false;
  const std::string err = OpenCapturingStderr(dir.Path(), opened);
  ASSERT_TRUE(opened) << err;
  const std::vector<fs::path> broken = BrokenDatabases(dir.Path());
  ASSERT_EQ(broken.size(), 1u) << err;
  const fs::path aside = broken[0];
  EXPECT_EQ(ReadFile(aside), garbage);
  EXPECT_EQ(ReadFile(aside.string() + "-wal"), garbageWal);
  EXPECT_NE(err.find(file.string()), std::string::npos) << err;
  EXPECT_NE(err.find(aside.string()), std::string::npos) << err;

  // The fresh store works and is empty.
  EXPECT_TRUE(PlayerPrefs::Keys().empty());
  PlayerPrefs::SetInt("Gold", 10);
  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 10);
  PlayerPrefs::Close();
  EXPECT_EQ(Pragma(file, "PRAGMA integrity_check"), "ok");

  // A second broken file within the same second gets a name of its own.
  const std::string garbage2 = Garbage(3000, 3);
  WriteFile(file, garbage2);
  const std::string err2 = OpenCapturingStderr(dir.Path(), opened);
  ASSERT_TRUE(opened) << err2;
  PlayerPrefs::Close();
  const std::vector<fs::path> broken2 = BrokenDatabases(dir.Path());
  ASSERT_EQ(broken2.size(), 2u) << err2;
  const fs::path second = broken2[0] == aside ? broken2[1] : broken2[0];
  EXPECT_EQ(ReadFile(aside), garbage);
  EXPECT_EQ(ReadFile(aside.string() + "-wal"), garbageWal);
  EXPECT_EQ(ReadFile(second), garbage2);
  EXPECT_NE(err2.find(second.string()), std::string::npos) << err2;
}

// Opens the store in `dir`, whose database file holds `bytes`: it opens anew, with that file kept
// aside whole under a name the message on stderr gives. The message, for more checks.
std::string ExpectKeptAsideOnOpen(const fs::path& dir, const std::string& bytes) {
  bool opened = false;
  const std::string err = OpenCapturingStderr(dir, opened);
  EXPECT_TRUE(opened) << err;
  const std::vector<fs::path> broken = BrokenDatabases(dir);
  EXPECT_EQ(broken.size(), 1u) << err;
  if (broken.size() == 1) {
    EXPECT_EQ(ReadFile(broken[0]), bytes);
    EXPECT_NE(err.find(broken[0].string()), std::string::npos) << err;
  }
  return err;
}

TEST(PlayerPrefsBroken, ADatabaseThatFailsItsCheckIsKeptAside) {
  engine::Log::SetLevel(engine::LogLevel::Info);
  TempDir dir;
  const fs::path file = dir.Path() / PlayerPrefs::kFileName;
  ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
  for (int i = 0; i < 400; ++i)
    PlayerPrefs::SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
  PlayerPrefs::Close();

  // Scribble over the pages after the first, keeping the header valid.
  std::string bytes = ReadFile(file);
  ASSERT_GT(bytes.size(), 8 * 4096u);
  const std::string noise = Garbage(bytes.size() / 2, 4);
  bytes.replace(4096 * 2, noise.size(), noise);
  WriteFile(file, bytes);

  const std::string err = ExpectKeptAsideOnOpen(dir.Path(), bytes);
  EXPECT_NE(err.find(file.string()), std::string::npos) << err;
  EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
  PlayerPrefs::SetInt("Gold", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 1);
  PlayerPrefs::Close();
}

// A store whose key index disagrees with its table (found by the save fuzzer): through the
// index a saved key reads as missing and its rewrite lands beside the old row. Only the full
// check sees it.
TEST(PlayerPrefsBroken, ADatabaseWhoseIndexIsOutOfStepIsKeptAside) {
  const char* assets = std::getenv("GAME_ASSETS_DIR");
  ASSERT_NE(assets, nullptr);
  // The fuzz input: a tag byte, then the database file.
  const std::string input = ReadFile(fs::path(assets).parent_path() / "tests/fuzz/corpus/fuzz_save/index_out_of_step");
  ASSERT_GT(input.size(), 1u);
  TempDir dir;
  const std::string bytes = input.substr(1);
  WriteFile(dir.Path() / PlayerPrefs::kFileName, bytes);

  ExpectKeptAsideOnOpen(dir.Path(), bytes);
  EXPECT_TRUE(PlayerPrefs::Keys().empty()) << "a fresh store";
  PlayerPrefs::Close();
}

TEST(PlayerPrefsBroken, ADatabaseOfAnotherShapeIsKeptAside) {
  engine::Log::SetLevel(engine::LogLevel::Info);
  TempDir dir;
  const fs::path file = dir.Path() / PlayerPrefs::kFileName;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', 'b');",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
  }
  bool opened = false;
  const std::string err = OpenCapturingStderr(dir.Path(), opened);
  ASSERT_TRUE(opened) << err;
  PlayerPrefs::SetInt("Gold", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Gold"), 1);
  PlayerPrefs::Close();
  const std::vector<fs::path> broken = BrokenDatabases(dir.Path());
  ASSERT_EQ(broken.size(), 1u) << err;
  EXPECT_EQ(Pragma(broken[0], "SELECT data FROM prefs WHERE name = 'a'"), "b");
}

// The value a crash test key holds, as the counter the writer put there; -1 when never written.
long ReadCounter(const std::string& key) {
  switch (PlayerPrefs::KindOf(key)) {
    case PrefKind::Int:
      return PlayerPrefs::GetInt(key);
    case PrefKind::Float:
      return static_cast<long>(PlayerPrefs::GetFloat(key));
    case PrefKind::String:
      return std::stol(PlayerPrefs::GetString(key));
    case PrefKind::None:
      return -1;
  }
  return -2;
}

[[noreturn]] void RunWriter(const fs::path& dir, const std::vector<std::string>& keys, long start,
                            int readyFd, bool grouped) {
  if (!PlayerPrefs::Open(dir)) _exit(3);
  for (long counter = start;; ++counter) {
    // One set at a time, in key order: the first keys, then the others, take each counter;
    // grouped, the six sets of a counter land together.
    std::optional<PlayerPrefs::Group> group;
    if (grouped) group.emplace();
    PlayerPrefs::SetInt(keys[0], static_cast<int>(counter));
    PlayerPrefs::SetInt(keys[1], static_cast<int>(counter));
    PlayerPrefs::SetFloat(keys[2], static_cast<float>(counter));
    PlayerPrefs::SetString(keys[3], std::to_string(counter));
    PlayerPrefs::SetInt(keys[4], static_cast<int>(counter));
    PlayerPrefs::SetInt(keys[5], static_cast<int>(counter));
    // Ready once a whole round of sets has landed, however slow the machine is: a group lands
    // when it ends.
    group.reset();
    if (counter == start) {
      const char byte = 1;
      if (write(readyFd, &byte, 1) != 1) _exit(4);
    }
  }
}

// What a kill may leave: the first j keys hold the counter c the writer was at, the rest what
// they held before it, i.e. c - 1, or for the writer's first counter what the last round left.
bool OldOrNew(const std::vector<long>& values, const std::vector<long>& before, long start) {
  if (values == before) return true;
  const long c = values[0];
  if (c < start) return false;
  std::size_t j = 0;
  while (j < values.size() && values[j] == c) ++j;
  for (std::size_t k = j; k < values.size(); ++k) {
    if (values[k] != (c == start ? before[k] : c - 1)) return false;
  }
  return true;
}

std::string Show(const std::vector<long>& values) {
  std::string text;
  for (long v : values) text += std::to_string(v) + " ";
  return text;
}

// Kills a writer 50 times at random moments and checks what each kill left.
void KillWriterAtRandom(bool grouped) {
  PlayerPrefs::Close();
  TempDir dir;
  const fs::path file = dir.Path() / PlayerPrefs::kFileName;
  const std::vector<std::string> keys{"Gold", "Gem", "Timer", "Name", "Level", "Stage"};
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> sleepMicros(0, 20000);

  std::vector<long> before(keys.size(), -1);
  long next = 1;
  int roundsThatWrote = 0;
  for (int round = 0; round < 50; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const long start = next;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      RunWriter(dir.Path(), keys, start, ready[1], grouped);
    }
    close(ready[1]);
    // Half the rounds wait until the writer has landed its first round of sets, so most kills
    // fall among the sets; the others may kill it while it is still opening.
    if (round % 2 == 0) {
      char byte = 0;
      ASSERT_EQ(read(ready[0], &byte, 1), 1) << "round " << round << ": the writer did not get its first sets in";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(sleepMicros(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the writer ended on its own, status " << status;

    ASSERT_TRUE(PlayerPrefs::Open(dir.Path())) << "round " << round;
    if (fs::exists(file)) {
      EXPECT_EQ(Pragma(file, "PRAGMA integrity_check"), "ok") << "round " << round;
    }
    std::vector<long> values;
    for (const std::string& key : keys) values.push_back(ReadCounter(key));
    PlayerPrefs::Close();
    ASSERT_TRUE(BrokenFiles(dir.Path()).empty()) << "round " << round << ": the store was set aside";
    ASSERT_TRUE(OldOrNew(values, before, start))
        << "round " << round << ": before " << Show(before) << "after " << Show(values)
        << "(writer started at " << start << ")";
    if (grouped) {
      ASSERT_TRUE(std::all_of(values.begin(), values.end(), [&](long v) { return v == values[0]; }))
          << "round " << round << ": a group landed in part: " << Show(values);
    }

    const long highest = *std::max_element(values.begin(), values.end());
    if (highest >= start) ++roundsThatWrote;
    next = std::max(next, highest + 1);
    before = values;
  }
  EXPECT_GE(roundsThatWrote, 20);
  EXPECT_EQ(Pragma(file, "PRAGMA integrity_check"), "ok");
}

TEST(PlayerPrefsCrash, AWriterKilledAtRandomLeavesEveryKeyOldOrNew) {
  KillWriterAtRandom(false);
}

TEST(PlayerPrefsCrash, AGroupKilledAtRandomLandsWholeOrNotAtAll) {
  KillWriterAtRandom(true);
}

TEST(PlayerPrefsGroup, SetsInsideAGroupAreReadBackAndNestedGroupsJoinTheOuterOne) {
  PlayerPrefs::Close();
  TempDir dir;
  ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
  {
    PlayerPrefs::Group outer;
    PlayerPrefs::SetInt("Round", 2);
    {
      PlayerPrefs::Group inner;
      PlayerPrefs::SetString("Bracket", "[1,2]");
    }
    EXPECT_EQ(PlayerPrefs::GetInt("Round"), 2);
    // Another connection sees nothing of the group until the outer one ends.
    PlayerPrefs::Flush();
    EXPECT_EQ(Pragma(dir.Path() / PlayerPrefs::kFileName, "SELECT count(*) FROM prefs"), "0");
  }
  PlayerPrefs::Flush();
  EXPECT_EQ(Pragma(dir.Path() / PlayerPrefs::kFileName, "SELECT count(*) FROM prefs"), "2");
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
  EXPECT_EQ(PlayerPrefs::GetString("Bracket"), "[1,2]");
  PlayerPrefs::Close();
}

// Runs one statement on a connection of its own that does not wait for a lock; SQLite's code.
int ExecNow(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return rc;
}

TEST(PlayerPrefsGroup, TakesTheWriteLockOnlyFromItsFirstWrite) {
  // A group that writes nothing (every counter of a hit already at its goal) costs no
  // transaction; from its first write it holds the file, so no later write of it can fail busy.
  PlayerPrefs::Close();
  TempDir dir;
  ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
  const fs::path file = dir.Path() / PlayerPrefs::kFileName;
  {
    PlayerPrefs::Group nothingWritten;
    EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 0);
    EXPECT_EQ(ExecNow(file, "INSERT INTO prefs VALUES ('Other', 'int', 7)"), SQLITE_OK);
  }
  {
    PlayerPrefs::Group written;
    PlayerPrefs::SetInt("Coin", 3);
    PlayerPrefs::Flush();
    EXPECT_EQ(ExecNow(file, "INSERT INTO prefs VALUES ('Late', 'int', 1)") & 0xff, SQLITE_BUSY);
    PlayerPrefs::SetInt("Gem", 4);
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Other"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Coin"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Gem"), 4);
  EXPECT_FALSE(PlayerPrefs::HasKey("Late"));
  PlayerPrefs::Close();
}

TEST(PlayerPrefsWriter, SetsLandInTheOrderMadeAndAFlushPutsThemAllInTheLog) {
  // The writer thread runs the sets in order, the group among them whole; another connection
  // finds all of them once Flush has returned, and a read waits for them on its own.
  PlayerPrefs::Close();
  TempDir dir;
  ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
  const fs::path file = dir.Path() / PlayerPrefs::kFileName;
  constexpr int kSets = 3 * static_cast<int>(engine::StoreWriter::kQueued);  // more than the queue holds
  for (int i = 1; i <= kSets; ++i) {
    PlayerPrefs::SetInt("Counter", i);
    if (i % 100 == 0) {
      PlayerPrefs::Group together;
      PlayerPrefs::SetString("Hundreds", std::to_string(i));
      PlayerPrefs::DeleteKey("Gone");
      PlayerPrefs::SetInt("Gone", i);
    }
  }
  PlayerPrefs::Flush();
  EXPECT_EQ(Pragma(file, "SELECT value FROM prefs WHERE key = 'Counter'"), std::to_string(kSets));
  EXPECT_EQ(Pragma(file, "SELECT value FROM prefs WHERE key = 'Gone'"), "700");
  PlayerPrefs::SetInt("Counter", 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Counter"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Hundreds"), "700");
  PlayerPrefs::Close();
}

// The names of the files of `dir`.
std::vector<std::string> FileNames(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PlayerPrefsReadOnly, ReadsAClosedStoreAsItIsAndWritesNothing) {
  PlayerPrefs::Close();
  TempDir dir;
  ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
  PlayerPrefs::SetInt("Coin Key", 40);
  PlayerPrefs::Close();
  const fs::path file = dir.Path() / PlayerPrefs::kFileName;
  const std::string bytes = ReadFile(file);

  std::string problem;
  ASSERT_TRUE(PlayerPrefs::OpenReadOnly(dir.Path(), problem)) << problem;
  EXPECT_EQ(PlayerPrefs::GetInt("Coin Key"), 40);
  EXPECT_EQ(PlayerPrefs::Keys(), std::vector<std::string>{"Coin Key"});
  engine::Log::StartCapture();
  PlayerPrefs::SetInt("Coin Key", 99999);
  PlayerPrefs::DeleteKey("Coin Key");
  const std::string log = engine::Log::StopCapture();
  EXPECT_NE(log.find("could not write"), std::string::npos) << log;
  EXPECT_EQ(PlayerPrefs::GetInt("Coin Key"), 40);
  PlayerPrefs::Close();
  EXPECT_EQ(ReadFile(file), bytes);
  EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{std::string(PlayerPrefs::kFileName)})
      << "nothing is made beside it";
}

TEST(PlayerPrefsReadOnly, AFileWithNoTableYetReadsAsAnEmptyStore) {
  // What a first run killed before the store made its table leaves: the file SQLite made at the
  // open, or its first page once the store switched to its write-ahead log.
  struct Case {
    const char* name;
    const char* sql;  // run on the file before it is read; null for a file of no bytes
  } cases[] = {{"no bytes", nullptr}, {"a log but no table", "PRAGMA journal_mode=WAL"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerPrefs::Close();
    TempDir dir;
    const fs::path file = dir.Path() / PlayerPrefs::kFileName;
    WriteFile(file, "");
    if (c.sql != nullptr) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
      sqlite3_close(db);
    }
    const std::string bytes = ReadFile(file);

    std::string problem;
    ASSERT_TRUE(PlayerPrefs::OpenReadOnly(dir.Path(), problem)) << problem;
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("Coin Key", 7), 7);
    engine::Log::StartCapture();
    PlayerPrefs::SetInt("Coin Key", 40);
    const std::string log = engine::Log::StopCapture();
    EXPECT_NE(log.find("could not write"), std::string::npos) << log;
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    PlayerPrefs::Close();
    EXPECT_EQ(ReadFile(file), bytes);
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{std::string(PlayerPrefs::kFileName)});

    // The next run finds the same: a store to write its first run into, nothing kept aside.
    ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    PlayerPrefs::SetInt("Coin Key", 40);
    EXPECT_EQ(PlayerPrefs::GetInt("Coin Key"), 40);
    PlayerPrefs::Close();
    EXPECT_TRUE(BrokenFiles(dir.Path()).empty());
  }
}

TEST(PlayerPrefsReadOnly, ReadsThroughTheLogOfAStoreThatIsStillOpen) {
  // A run still going, or one that was killed: its last writes are in the write-ahead log only.
  PlayerPrefs::Close();
  TempDir dir;
  ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
  PlayerPrefs::SetInt("Round Key", 1);
  PlayerPrefs::Close();
  const fs::path file = dir.Path() / PlayerPrefs::kFileName;
  sqlite3* writer = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(writer, "PRAGMA journal_mode=WAL; UPDATE prefs SET value = 2 WHERE key = 'Round Key'",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  ASSERT_TRUE(fs::exists(file.string() + "-wal"));

  std::string problem;
  ASSERT_TRUE(PlayerPrefs::OpenReadOnly(dir.Path(), problem)) << problem;
  EXPECT_EQ(PlayerPrefs::GetInt("Round Key"), 2);
  PlayerPrefs::Close();
  sqlite3_close(writer);
}

TEST(PlayerPrefsReadOnly, ANoStoreOrAnUnusableOneIsReportedAndLeftAlone) {
  PlayerPrefs::Close();
  TempDir dir;
  std::string problem;
  EXPECT_FALSE(PlayerPrefs::OpenReadOnly(dir.Path() / "nowhere", problem));
  EXPECT_FALSE(fs::exists(dir.Path() / "nowhere"));
  EXPECT_FALSE(PlayerPrefs::IsOpen());
  const fs::path file = dir.Path() / PlayerPrefs::kFileName;
  WriteFile(file, Garbage(4096, 7));
  problem.clear();
  EXPECT_FALSE(PlayerPrefs::OpenReadOnly(dir.Path(), problem));
  EXPECT_NE(problem.find("not a database"), std::string::npos) << problem;
  EXPECT_TRUE(BrokenFiles(dir.Path()).empty()) << "nothing is moved aside";
  EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{std::string(PlayerPrefs::kFileName)});
}

}  // namespace
