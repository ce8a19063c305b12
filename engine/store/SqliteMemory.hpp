// SQLite's memory, kept for reuse: blocks freed by SQLite go on a list per size class and serve
// its next requests of that class, so once the store has run a few statements, a Set or Get
// asks the heap for nothing (this SQLite is built without its own small-block arena). Memory
// held this way grows to the peak SQLite needed and is given back only at exit.
#pragma once

#include <cstddef>

namespace engine {

class SqliteMemory final {
 public:
  // Points SQLite at the recycling allocator; must come before SQLite's first use in the process
  // (later, SQLite keeps the system allocator and this says false). Calling it again does nothing.
  static bool Install();
  // Bytes handed out to SQLite now, and kept on the free lists.
  [[nodiscard]] static std::size_t BytesInUse();
  [[nodiscard]] static std::size_t BytesKept();

  SqliteMemory() = delete;
};

}  // namespace engine
