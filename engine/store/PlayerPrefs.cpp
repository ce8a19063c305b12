// The preference store on SQLite: one table of (key, kind, value) rows, statements prepared once
// per open store, every write in autocommit mode so that each Set is one transaction, made on the
// store's writer thread (StoreWriter) in the order the Sets came.
//
// A commit in WAL mode with synchronous=NORMAL only appends to the -wal file; the wait on the
// disk (fdatasync) comes when the log is copied back into the database, the checkpoint. SQLite
// would run that on whichever connection's commit filled the log, so the store's connection runs
// no checkpoint of its own: a commit that leaves the log at kCheckpointPages or more wakes the
// store's checkpoint thread, which copies the log back on a connection of its own while the
// writer goes on (a passive checkpoint never blocks a writer). The last Close copies whatever is
// left. The store's connection itself syncs nothing (see Open).
#include "engine/store/PlayerPrefs.hpp"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/Log.hpp"
#include "engine/store/SqliteMemory.hpp"
#include "engine/store/StoreWriter.hpp"

namespace engine {

namespace {

namespace fs = std::filesystem;

// `value` has no declared type, so SQLite keeps whatever storage class was bound; `kind` says
// which Get may read it. A float NaN is stored as NULL (SQLite has no NaN) and read back as NaN.
#define GAME_PREFS_COLUMNS \
  "(key TEXT PRIMARY KEY NOT NULL, "  \
  "kind TEXT NOT NULL, "              \
  "value"                             \
  ") WITHOUT ROWID"
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs " GAME_PREFS_COLUMNS;
// The table a store read as it is reads from when its file holds none yet: the connection's own,
// in memory, so nothing is made in or beside the file.
constexpr const char* kEmptySchema = "CREATE TEMP TABLE prefs " GAME_PREFS_COLUMNS;
#undef GAME_PREFS_COLUMNS

constexpr const char* kGetSql = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kSetIntSql =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, 'int', ?2) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kSetFloatSql =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, 'float', ?2) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kSetStringSql =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, 'string', ?2) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM prefs";
constexpr const char* kKeysSql = "SELECT key FROM prefs ORDER BY key";
// A Group's transaction, prepared once like the rest: a group that lands every hit of a fight
// parses nothing.
constexpr const char* kBeginSql = "BEGIN IMMEDIATE";
constexpr const char* kCommitSql = "COMMIT";

// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Pages in the log that start a checkpoint (SQLite's own default for its automatic one).
constexpr int kCheckpointPages = 1000;

// Copies the log back into the database on its own thread and connection, whenever a commit of
// the store's connection asks for it.
class Checkpointer final {
 public:
  Checkpointer() = default;
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;
  ~Checkpointer() { Stop(); }

  void Start(const fs::path& file) {
    Stop();
    stop_ = false;
    due_ = false;
    copied_ = 0;
    thread_ = std::thread([this, file] { Run(file); });
  }

  // Ends the thread once a checkpoint under way is done.
  void Stop() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  // A checkpoint as soon as the thread can run one.
  void Request() { Wake(); }

  // Called by SQLite after each commit of the store's connection, on the committing thread, with
  // the pages the log holds. Pages already copied back do not count: they stay in the log until
  // the next commit starts it over, and a checkpoint more would only sync the files again.
  static int OnCommit(void* self, sqlite3*, const char*, int pages) {
    auto* checkpointer = static_cast<Checkpointer*>(self);
    int copied = checkpointer->copied_.load(std::memory_order_relaxed);
    if (pages < copied) copied = 0;  // the log has started over
    if (pages - copied >= kCheckpointPages) checkpointer->Wake();
    return SQLITE_OK;
  }

 private:
  void Wake() {
    {
      std::lock_guard lock(mutex_);
      due_ = true;
    }
    wake_.notify_one();
  }

  void Run(const fs::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      Log::Error("prefs: the checkpoint connection to '", file.string(), "' does not open: ", sqlite3_errmsg(db));
      sqlite3_close_v2(db);
      return;
    }
    // The store's connection copies the log when it closes; this one never does. Its checkpoints
    // sync the log, then the database.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // A connection learns that the file is in WAL mode on its first read; until then a checkpoint
    // does nothing.
    sqlite3_exec(db, "PRAGMA journal_mode", nullptr, nullptr, nullptr);
    bool warned = false;
    for (;;) {
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return due_ || stop_; });
        if (stop_) break;
        due_ = false;
      }
      int logPages = 0, copiedPages = 0;
      const int rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &logPages, &copiedPages);
      copied_.store(copiedPages, std::memory_order_relaxed);
      if (rc != SQLITE_OK && rc != SQLITE_BUSY && !warned) {
        warned = true;
        Log::Warning("prefs: a checkpoint of '", file.string(), "' failed: ", sqlite3_errmsg(db));
      }
    }
    sqlite3_close_v2(db);
  }

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool due_ = false;
  bool stop_ = false;
  std::atomic<int> copied_{0};
};

struct Store {
  std::mutex mutex;
  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* setInt = nullptr;
  sqlite3_stmt* setFloat = nullptr;
  sqlite3_stmt* setString = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;
  sqlite3_stmt* keys = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  fs::path file;
  bool warnedClosed = false;
  // Set after a failed statement so that a full disk logs once, not once per frame.
  bool failing = false;
  // The open groups' transaction has begun on the connection.
  bool groupBegun = false;
  Checkpointer checkpointer;
  // Runs the writes of an open writable store; keeps the groups' nesting in every case.
  StoreWriter writer;

  Store() = default;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  ~Store() {
    writer.Stop();
    Shut();
  }

  void Shut() {
    checkpointer.Stop();
    if (groupBegun) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // The checkpoint of the close syncs, as every checkpoint does.
    if (db != nullptr) sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    groupBegun = false;
    for (sqlite3_stmt** s : {&get, &setInt, &setFloat, &setString, &erase, &eraseAll, &keys, &begin, &commit}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
    // Closing the last connection checkpoints the WAL into the database and removes it.
    sqlite3_close_v2(db);
    db = nullptr;
    file.clear();
  }
};

Store& TheStore() {
  static Store store;
  return store;
}

// Resets a statement however the call using it ends, so the next use starts clean and no read
// transaction is left open.
class StatementUse final {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }

 private:
  sqlite3_stmt* statement_;
};

// Binds text without copying; the caller's view outlives the step. An empty view may have no
// data pointer, which SQLite would take for NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  const char* data = text.data() != nullptr ? text.data() : "";
  return sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool Usable(Store& s) {
  if (s.db != nullptr) return true;
  if (!s.warnedClosed) {
    s.warnedClosed = true;
    Log::Warning("prefs: the store is not open; reads give their defaults and writes are dropped");
  }
  return false;
}

void ReportFailure(Store& s, std::string_view action, std::string_view key) {
  if (s.failing) return;
  s.failing = true;
  Log::Error("prefs: could not ", action, " '", key, "' in '", s.file.string(), "': ", sqlite3_errmsg(s.db));
}

enum class Outcome {
  Ok,
  Broken,  // the file itself is unusable: keep it aside and start a fresh one
  Failed,  // something around the file is wrong (busy, disk, memory): leave the file alone
};

struct Attempt {
  Outcome outcome = Outcome::Ok;
  std::string why;
};

Attempt Classify(int code, sqlite3* db, const fs::path& file, std::string_view step) {
  std::string why = std::string(step) + ": " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_PROTOCOL:
      return {Outcome::Failed, why};
    case SQLITE_CANTOPEN: {
      std::error_code ec;
      return {fs::exists(fs::symlink_status(file, ec)) ? Outcome::Broken : Outcome::Failed, why};
    }
    default:
      return {Outcome::Broken, why};
  }
}

// Runs one statement to its end, collecting the first column of each row.
int Query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  rows.clear();
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    rows.emplace_back(text != nullptr ? text : "");
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The file as an SQLite URI that reads it as it is. A store closed cleanly is all in its file, and
// read as immutable nothing is made beside it; one with a write-ahead log (a run still going, or
// one that was killed) is read through that log, which is there already.
std::string ReadOnlyUri(const fs::path& file) {
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    if (std::isalnum(c) != 0 || std::strchr("/-._~", c) != nullptr) {
      uri += static_cast<char>(c);
    } else {
      constexpr const char* kHex = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xF];
    }
  }
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(fs::path(file.string() + "-wal"), ec))) uri += "?immutable=1";
  return uri;
}

Attempt TryOpen(Store& s, const fs::path& file, bool readOnly) {
  int rc =
      readOnly
          ? sqlite3_open_v2(ReadOnlyUri(file).c_str(), &s.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
          : sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return Classify(rc, s.db, file, "open");
  sqlite3_extended_result_codes(s.db, 1);
  // Until the file has passed its checks, closing must not checkpoint: SQLite would then remove
  // the -wal file beside a database it cannot read, and that file belongs to what is kept aside.
  sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Another copy of the game may hold the write lock for a moment.
  sqlite3_busy_timeout(s.db, 2000);
  if (!readOnly && sqlite3_db_readonly(s.db, "main") == 1) {
    return {Outcome::Broken, "open: the file cannot be written"};
  }

  std::vector<std::string> rows;
  // The full check, not the quick one: only it finds an index that disagrees with its table, and
  // through such an index a key that is there reads as missing and its rewrite lands twice. A
  // store of a few kilobytes is checked in no time.
  rc = Query(s.db, "PRAGMA integrity_check", rows);
  if (rc != SQLITE_OK) return Classify(rc, s.db, file, "check");
  if (rows.size() != 1 || rows.front() != "ok") {
    std::string why = "check: ";
    for (std::size_t i = 0; i < rows.size() && i < 3; ++i) why += (i > 0 ? "; " : "") + rows[i];
    if (rows.empty()) why += "no result";
    return {Outcome::Broken, why};
  }
  // A database with a prefs table of another shape is not a store of ours; find that out before
  // changing anything in it.
  rc = Query(s.db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", rows);
  if (rc != SQLITE_OK) return Classify(rc, s.db, file, "table");
  if (!rows.empty() && rows != std::vector<std::string>{"key", "kind", "value"}) {
    return {Outcome::Broken, "table: its prefs table is not a preference store's"};
  }
  if (readOnly) {
    // Read as it is: no journal change, no table made in the file, nothing written on close. A
    // file with no table yet is a store whose first run was cut short before it made its table
    // (its first steps come before the table): it holds nothing, as the next run finds it.
    if (rows.empty()) {
      rc = Query(s.db, "PRAGMA temp_store=MEMORY", rows);
      if (rc == SQLITE_OK) rc = Query(s.db, kEmptySchema, rows);
      if (rc != SQLITE_OK) return Classify(rc, s.db, file, "table");
    }
    // Every write fails, the connection's own table included.
    rc = Query(s.db, "PRAGMA query_only=ON", rows);
    if (rc != SQLITE_OK) return Classify(rc, s.db, file, "query only");
  } else {
    sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    // Nothing on this connection waits on the disk, a fresh store's first steps included (the
    // switch to the log, which goes through a rollback journal, and the log's first header):
    // the checkpoint thread syncs them at its first checkpoint, which Open asks for at once. A
    // power cut before that takes back a store that held nothing yet.
    rc = Query(s.db, "PRAGMA synchronous=OFF", rows);
    if (rc != SQLITE_OK) return Classify(rc, s.db, file, "synchronous");
    rc = Query(s.db, "PRAGMA journal_mode=WAL", rows);
    if (rc != SQLITE_OK) return Classify(rc, s.db, file, "journal mode");
    if (rows.empty() || rows.front() != "wal") {
      Log::Warning("prefs: '", file.string(), "' could not use a WAL journal (got '",
                   rows.empty() ? std::string() : rows.front(), "'); writes stay atomic but are slower");
    }
    rc = Query(s.db, kSchema, rows);
    if (rc != SQLITE_OK) return Classify(rc, s.db, file, "table");
  }

  const std::pair<const char*, sqlite3_stmt**> statements[] = {
      {kGetSql, &s.get},           {kSetIntSql, &s.setInt},
      {kSetFloatSql, &s.setFloat}, {kSetStringSql, &s.setString},
      {kDeleteSql, &s.erase},      {kDeleteAllSql, &s.eraseAll},
      {kKeysSql, &s.keys},         {kBeginSql, &s.begin},
      {kCommitSql, &s.commit}};
  for (const auto& [sql, statement] : statements) {
    rc = sqlite3_prepare_v3(s.db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    if (rc != SQLITE_OK) return Classify(rc, s.db, file, "prepare");
  }
  s.file = file;
  return {};
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

bool AnyExists(const fs::path& base) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(base, ec))) return true;
  for (const char* suffix : kCompanions) {
    if (fs::exists(fs::symlink_status(fs::path(base.string() + suffix), ec))) return true;
  }
  return false;
}

// Renames the database and its companion files to a name not yet taken. Empty on failure, with
// `error` saying why; nothing is ever removed.
fs::path MoveAside(const fs::path& file, std::string& error) {
  const std::string stem = file.string() + ".broken-" + Timestamp();
  fs::path target = stem;
  for (int n = 1; AnyExists(target); ++n) target = stem + "-" + std::to_string(n);

  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) {
    error = ec.message();
    return {};
  }
  for (const char* suffix : kCompanions) {
    const fs::path from = file.string() + suffix;
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, fs::path(target.string() + suffix), ec);
    if (ec)
      Log::Error("prefs: could not move '", from.string(), "' beside '", target.string(),
                 "': ", ec.message());
  }
  return target;
}

}  // namespace

namespace {
// The writer thread's step (below, with the writes).
void RunQueued(const StoreOp& op, void* context);
}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& directory) {
  // What a statement asks of the heap while it runs (cursors, bound and read values) is recycled,
  // so a Set or Get made during play allocates nothing.
  SqliteMemory::Install();
  Store& s = TheStore();
  // The writes still queued for the store open now land in it first.
  s.writer.Stop();
  std::lock_guard lock(s.mutex);
  s.Shut();

  const fs::path dir = directory.empty() ? fs::path(".") : directory;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    Log::Error("prefs: could not create the directory '", dir.string(), "': ", ec.message());
    return false;
  }
  const fs::path file = dir / kFileName;

  Attempt attempt = TryOpen(s, file, false);
  if (attempt.outcome == Outcome::Broken) {
    s.Shut();
    std::string error;
    const fs::path aside = MoveAside(file, error);
    if (aside.empty()) {
      Log::Error("prefs: '", file.string(), "' is unusable (", attempt.why,
                 ") and could not be moved aside: ", error, "; the store stays closed");
      return false;
    }
    Log::Error("prefs: '", file.string(), "' is unusable (", attempt.why, "); kept it as '", aside.string(),
               "' and started a fresh store");
    attempt = TryOpen(s, file, false);
  }
  if (attempt.outcome != Outcome::Ok) {
    Log::Error("prefs: could not open '", file.string(), "' (", attempt.why, "); the store stays closed");
    s.Shut();
    return false;
  }
  s.warnedClosed = false;
  s.failing = false;
  // From here on the store's commits hand checkpoints to the checkpoint thread (the hook replaces
  // SQLite's automatic checkpoint), and the store's connection syncs nothing itself: the one sync
  // its commits still made, of the log's header each time the log starts over after a
  // checkpoint, is left to the checkpoint thread, whose checkpoints sync the log before they
  // write the database and the database after. A power cut may then take back the last sets,
  // as with synchronous=NORMAL; the database never sees a page the log did not hold on disk.
  sqlite3_wal_hook(s.db, &Checkpointer::OnCommit, &s.checkpointer);
  s.checkpointer.Start(file);
  // What the open wrote (a fresh store's header and table) or found in the log (the last sets of
  // a run that was killed) reaches the disk from the checkpoint thread, not from a Set.
  s.checkpointer.Request();
  s.writer.Start(&RunQueued, &s);
  return true;
}

bool PlayerPrefs::OpenReadOnly(const std::filesystem::path& directory, std::string& problem) {
  Store& s = TheStore();
  s.writer.Stop();
  std::lock_guard lock(s.mutex);
  s.Shut();
  const fs::path file = (directory.empty() ? fs::path(".") : directory) / kFileName;
  const Attempt attempt = TryOpen(s, file, true);
  if (attempt.outcome != Outcome::Ok) {
    problem = file.string() + " cannot be read (" + attempt.why + ")";
    s.Shut();
    return false;
  }
  s.warnedClosed = false;
  s.failing = false;
  return true;
}

void PlayerPrefs::Close() {
  Store& s = TheStore();
  s.writer.Stop();
  std::lock_guard lock(s.mutex);
  s.Shut();
}

void PlayerPrefs::Flush() { TheStore().writer.Flush(); }

bool PlayerPrefs::IsOpen() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return s.db != nullptr;
}

std::filesystem::path PlayerPrefs::FilePath() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return s.file;
}

std::filesystem::path PlayerPrefs::DefaultDirectory(std::string_view gameFolderName) {
  const fs::path folder{std::string(gameFolderName)};
  // The XDG rules say a relative value is to be ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / folder;
  }
  std::string home;
  if (const char* env = std::getenv("HOME"); env != nullptr && *env != '\0') {
    home = env;
  } else {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr) {
      home = found->pw_dir;
    }
  }
  if (home.empty()) {
    Log::Warning("prefs: no home directory is known; using the current directory");
    return fs::path(".local") / "share" / folder;
  }
  return fs::path(home) / ".local" / "share" / folder;
}

bool PlayerPrefs::HasKey(std::string_view key) {
  return KindOf(key) != PrefKind::None;
}

PrefKind PlayerPrefs::KindOf(std::string_view key) {
  Store& s = TheStore();
  s.writer.Flush();
  std::lock_guard lock(s.mutex);
  if (!Usable(s)) return PrefKind::None;
  StatementUse use(s.get);
  BindText(s.get, 1, key);
  const int rc = sqlite3_step(s.get);
  if (rc == SQLITE_DONE) return PrefKind::None;
  if (rc != SQLITE_ROW) {
    ReportFailure(s, "read", key);
    return PrefKind::None;
  }
  s.failing = false;
  const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(s.get, 0));
  if (kind == nullptr) return PrefKind::None;
  if (std::strcmp(kind, "int") == 0) return PrefKind::Int;
  if (std::strcmp(kind, "float") == 0) return PrefKind::Float;
  if (std::strcmp(kind, "string") == 0) return PrefKind::String;
  return PrefKind::None;
}

namespace {

// Steps the get statement for `key`; true with the row current when the key holds `kind`.
bool FindOfKind(Store& s, std::string_view key, const char* kind) {
  BindText(s.get, 1, key);
  const int rc = sqlite3_step(s.get);
  if (rc == SQLITE_DONE) return false;
  if (rc != SQLITE_ROW) {
    ReportFailure(s, "read", key);
    return false;
  }
  s.failing = false;
  const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(s.get, 0));
  return stored != nullptr && std::strcmp(stored, kind) == 0;
}

// The transaction of the open groups, begun at their first write: a group that writes nothing
// (every counter already at its goal) costs the disk nothing. IMMEDIATE takes the write lock at
// once, so no later statement of the group can fail on a busy file half-way through.
void BeginTransaction(Store& s) {
  StatementUse use(s.begin);
  if (sqlite3_step(s.begin) == SQLITE_DONE) {
    s.groupBegun = true;
  } else {
    ReportFailure(s, "begin a group of writes for", "*");
  }
}

void CommitTransaction(Store& s) {
  if (!s.groupBegun) return;
  s.groupBegun = false;
  const int rc = sqlite3_step(s.commit);
  sqlite3_reset(s.commit);
  if (rc != SQLITE_DONE) {
    ReportFailure(s, "commit a group of writes for", "*");
    sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void Write(Store& s, sqlite3_stmt* statement, std::string_view key) {
  // Autocommit: the step is a whole transaction, committed when it returns (or, inside a Group,
  // part of the group's transaction).
  if (sqlite3_step(statement) == SQLITE_DONE) {
    s.failing = false;
  } else {
    ReportFailure(s, "write", key);
  }
}

// A write of one key: the key binds as the statement's first value, `bindValue` binds what goes
// with it.
template <class BindValue>
void WriteKey(Store& s, sqlite3_stmt* statement, std::string_view key, BindValue bindValue) {
  StatementUse use(statement);
  BindText(statement, 1, key);
  bindValue(statement);
  Write(s, statement, key);
}

// One write, on the connection; `s.mutex` is held.
void RunWrite(Store& s, const StoreOp& op) {
  if (!Usable(s)) return;
  switch (op.kind) {
    case StoreOp::Kind::SetInt:
      WriteKey(s, s.setInt, op.key, [&op](sqlite3_stmt* st) { sqlite3_bind_int64(st, 2, op.number); });
      break;
    case StoreOp::Kind::SetFloat:
      // Every float is exact as a double; NaN becomes NULL, which GetFloat reads back as NaN.
      WriteKey(s, s.setFloat, op.key, [&op](sqlite3_stmt* st) { sqlite3_bind_double(st, 2, op.real); });
      break;
    case StoreOp::Kind::SetString:
      WriteKey(s, s.setString, op.key, [&op](sqlite3_stmt* st) { BindText(st, 2, op.text); });
      break;
    case StoreOp::Kind::Delete:
      WriteKey(s, s.erase, op.key, [](sqlite3_stmt*) {});
      break;
    case StoreOp::Kind::DeleteAll: {
      StatementUse use(s.eraseAll);
      Write(s, s.eraseAll, "*");
      break;
    }
    case StoreOp::Kind::Begin:
      BeginTransaction(s);
      break;
    case StoreOp::Kind::Commit:
      CommitTransaction(s);
      break;
  }
}

// The writer thread's step.
void RunQueued(const StoreOp& op, void* context) {
  auto& s = *static_cast<Store*>(context);
  std::lock_guard lock(s.mutex);
  RunWrite(s, op);
}

// A write: queued for the writer thread of an open writable store, else run here (a read-only
// store refuses it at once, a closed one logs that it is closed).
void Submit(StoreOp::Kind kind, std::string_view key, int64_t number = 0, double real = 0, std::string_view text = {}) {
  Store& s = TheStore();
  if (s.writer.Running()) {
    s.writer.Push(kind, key, number, real, text);
    return;
  }
  std::lock_guard lock(s.mutex);
  if (!Usable(s)) return;
  if (s.writer.ClaimGroupBegin()) BeginTransaction(s);
  StoreOp op;
  op.kind = kind;
  op.key.assign(key);
  op.text.assign(text);
  op.number = number;
  op.real = real;
  RunWrite(s, op);
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  Store& s = TheStore();
  s.writer.Flush();
  std::lock_guard lock(s.mutex);
  if (!Usable(s)) return defaultValue;
  StatementUse use(s.get);
  if (!FindOfKind(s, key, "int") || sqlite3_column_type(s.get, 1) != SQLITE_INTEGER) return defaultValue;
  const sqlite3_int64 value = sqlite3_column_int64(s.get, 1);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return defaultValue;
  return static_cast<int>(value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  Store& s = TheStore();
  s.writer.Flush();
  std::lock_guard lock(s.mutex);
  if (!Usable(s)) return defaultValue;
  StatementUse use(s.get);
  if (!FindOfKind(s, key, "float")) return defaultValue;
  switch (sqlite3_column_type(s.get, 1)) {
    case SQLITE_FLOAT:
    case SQLITE_INTEGER:
      return static_cast<float>(sqlite3_column_double(s.get, 1));
    case SQLITE_NULL:
      return std::numeric_limits<float>::quiet_NaN();
    default:
      return defaultValue;
  }
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  Store& s = TheStore();
  s.writer.Flush();
  std::lock_guard lock(s.mutex);
  if (!Usable(s)) return std::string(defaultValue);
  StatementUse use(s.get);
  if (!FindOfKind(s, key, "string")) return std::string(defaultValue);
  const int type = sqlite3_column_type(s.get, 1);
  if (type != SQLITE_TEXT && type != SQLITE_BLOB) return std::string(defaultValue);
  const auto* data = static_cast<const char*>(sqlite3_column_blob(s.get, 1));
  const int size = sqlite3_column_bytes(s.get, 1);
  return data != nullptr ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

void PlayerPrefs::SetInt(std::string_view key, int value) { Submit(StoreOp::Kind::SetInt, key, value); }

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Submit(StoreOp::Kind::SetFloat, key, 0, static_cast<double>(value));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Submit(StoreOp::Kind::SetString, key, 0, 0, value);
}

void PlayerPrefs::DeleteKey(std::string_view key) { Submit(StoreOp::Kind::Delete, key); }

void PlayerPrefs::DeleteAll() { Submit(StoreOp::Kind::DeleteAll, "*"); }

std::vector<std::string> PlayerPrefs::Keys() {
  Store& s = TheStore();
  s.writer.Flush();
  std::lock_guard lock(s.mutex);
  std::vector<std::string> keys;
  if (!Usable(s)) return keys;
  StatementUse use(s.keys);
  int rc;
  while ((rc = sqlite3_step(s.keys)) == SQLITE_ROW) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(s.keys, 0));
    const int size = sqlite3_column_bytes(s.keys, 0);
    keys.emplace_back(data != nullptr ? std::string(data, static_cast<std::size_t>(size)) : std::string());
  }
  if (rc != SQLITE_DONE) ReportFailure(s, "list", "*");
  return keys;
}

PlayerPrefs::Group::Group() { TheStore().writer.EnterGroup(); }

PlayerPrefs::Group::~Group() {
  Store& s = TheStore();
  // The writer thread commits the group in its turn; without it, the commit is made here.
  if (!s.writer.LeaveGroup() || s.writer.Running()) return;
  std::lock_guard lock(s.mutex);
  if (s.db != nullptr) CommitTransaction(s);
}

}  // namespace engine
