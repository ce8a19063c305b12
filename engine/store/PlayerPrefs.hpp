// The preference store: typed key-value pairs that survive between runs, kept in one SQLite
// database (prefs.sqlite3) in the player's data directory.
//
// Every Set is its own committed transaction in WAL mode, made in order by the store's writer
// thread: a Set only queues it, so it costs the caller no disk work, never waits on the disk, and
// allocates nothing once warm. The writer puts each set in the log within a moment of the Set (a
// few microseconds when the queue is empty), so a crash or a killed process a moment later loses
// nothing, and whenever it comes leaves each key with its old or its new value, the sets in the
// order they were made. Reads, Flush and Close wait for what is queued first. The store's
// checkpoint thread copies the log back into the database and makes the syncs. A power cut may
// take back the last sets, never more than the last checkpoint's worth, and never corrupts. A
// database that cannot be opened or fails its check is kept aside under a new name (reported on
// stderr) and replaced by a fresh one. Used while not open, the store logs once and behaves as
// an empty store.
//
// The API is static, like the prefs store the game's code was written against, and may be called
// from any thread (calls are serialised).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PrefKind { None, Int, Float, String };

class PlayerPrefs final {
 public:
  static constexpr std::string_view kFileName = "prefs.sqlite3";

  // Opens (creating it and its parents if needed) the store in `directory`; closes any store that
  // was open. False when no usable store could be made there; the store then stays closed.
  static bool Open(const std::filesystem::path& directory);
  // Opens the store in `directory` to read it as it is: nothing is created, changed or moved
  // aside, and every Set or Delete fails (logged). False, with the reason in `problem`, when
  // there is no usable store there. A database with no table yet (a first run killed before it
  // made one) is a store that holds nothing, as Open would find it.
  static bool OpenReadOnly(const std::filesystem::path& directory, std::string& problem);
  static void Close();
  [[nodiscard]] static bool IsOpen();
  // Waits until every set made so far is in the log (a scene change and a pause call it, so a
  // phone that ends the game there loses nothing queued).
  static void Flush();
  // The database file of the open store; empty while closed.
  [[nodiscard]] static std::filesystem::path FilePath();

  // $XDG_DATA_HOME/<gameFolderName> when that variable holds an absolute path, else
  // ~/.local/share/<gameFolderName>.
  [[nodiscard]] static std::filesystem::path DefaultDirectory(std::string_view gameFolderName);

  [[nodiscard]] static bool HasKey(std::string_view key);
  // The type the key's value was stored with; None when the key is missing.
  [[nodiscard]] static PrefKind KindOf(std::string_view key);

  // A Get of a missing key, or of a key stored with another type, gives the default.
  [[nodiscard]] static int GetInt(std::string_view key, int defaultValue = 0);
  [[nodiscard]] static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  [[nodiscard]] static std::string GetString(std::string_view key, std::string_view defaultValue = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Every key, sorted by byte value (the order of std::string's comparison).
  [[nodiscard]] static std::vector<std::string> Keys();

  // Values that belong together are written whole or not at all: every Set and Delete made while
  // a Group lives lands in one transaction, committed when the outermost Group ends. A crash
  // before then leaves every key of the group with its old value. Reads inside a group see its
  // sets. Groups nest (an inner one joins the outer one) and belong to the thread that made them.
  // The transaction begins at the group's first Set or Delete: a group that writes nothing costs
  // nothing, and one that writes several values costs one commit.
  class Group final {
   public:
    Group();
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
  };

  PlayerPrefs() = delete;
};

}  // namespace engine
