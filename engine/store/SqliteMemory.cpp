#include "engine/store/SqliteMemory.hpp"

#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {

namespace {

// Size classes are powers of two from 16 bytes to 1 MB (a checkpoint asks for blocks of tens of
// KB); a larger block goes straight to the heap and back. Each block carries a header naming its class (and, for a large one, its size).
constexpr std::size_t kSmallestShift = 4;
constexpr std::size_t kClasses = 17;  // 16 B ... 1 MB
constexpr std::size_t kLargeClass = kClasses;
constexpr std::size_t kHeader = 16;  // keeps the caller's block 16-byte aligned
// The sizes a checkpoint asks for (its walk over the frames of a log some thousand pages long).
constexpr std::size_t kCheckpointBlockMin = 1024;
constexpr std::size_t kCheckpointBlockMax = 256 * 1024;
constexpr std::size_t kCheckpointBlocksEach = 2;

struct Header {
  std::size_t sizeClass;
  std::size_t bytes;  // what the block can hold
};
static_assert(sizeof(Header) <= kHeader);

struct FreeBlock {
  FreeBlock* next;
};

struct Pools {
  std::mutex mutex;
  std::array<FreeBlock*, kClasses> free{};
  std::size_t inUse = 0;
  std::size_t kept = 0;
};

Pools& ThePools() {
  static Pools pools;
  return pools;
}

std::size_t ClassOf(std::size_t bytes) {
  std::size_t c = 0;
  while (c < kClasses && (std::size_t{1} << (c + kSmallestShift)) < bytes) ++c;
  return c;
}

std::size_t ClassBytes(std::size_t c) { return std::size_t{1} << (c + kSmallestShift); }

Header* HeaderOf(void* p) { return reinterpret_cast<Header*>(static_cast<char*>(p) - kHeader); }

void* Allocate(int request) {
  if (request <= 0) return nullptr;
  const auto bytes = static_cast<std::size_t>(request);
  const std::size_t c = ClassOf(bytes);
  Pools& pools = ThePools();
  if (c < kClasses) {
    std::lock_guard lock(pools.mutex);
    if (FreeBlock* block = pools.free[c]) {
      pools.free[c] = block->next;
      pools.kept -= ClassBytes(c);
      pools.inUse += ClassBytes(c);
      return block;
    }
  }
  const std::size_t capacity = c < kClasses ? ClassBytes(c) : bytes;
  auto* header = static_cast<Header*>(std::malloc(kHeader + capacity));
  if (header == nullptr) return nullptr;
  header->sizeClass = c < kClasses ? c : kLargeClass;
  header->bytes = capacity;
  {
    std::lock_guard lock(pools.mutex);
    pools.inUse += capacity;
  }
  return reinterpret_cast<char*>(header) + kHeader;
}

void Release(void* p) {
  if (p == nullptr) return;
  Header* header = HeaderOf(p);
  Pools& pools = ThePools();
  std::lock_guard lock(pools.mutex);
  pools.inUse -= header->bytes;
  if (header->sizeClass == kLargeClass) {
    std::free(header);
    return;
  }
  auto* block = static_cast<FreeBlock*>(p);
  block->next = pools.free[header->sizeClass];
  pools.free[header->sizeClass] = block;
  pools.kept += header->bytes;
}

int SizeOf(void* p) { return p != nullptr ? static_cast<int>(HeaderOf(p)->bytes) : 0; }

void* Reallocate(void* p, int request) {
  if (p == nullptr) return Allocate(request);
  if (request <= 0) {
    Release(p);
    return nullptr;
  }
  const auto bytes = static_cast<std::size_t>(request);
  const std::size_t held = HeaderOf(p)->bytes;
  if (bytes <= held && (HeaderOf(p)->sizeClass == kLargeClass ? bytes > held / 2 : true)) return p;
  void* moved = Allocate(request);
  if (moved == nullptr) return nullptr;
  std::memcpy(moved, p, held < bytes ? held : bytes);
  Release(p);
  return moved;
}

int Roundup(int request) {
  if (request <= 0) return 0;
  const std::size_t c = ClassOf(static_cast<std::size_t>(request));
  return c < kClasses ? static_cast<int>(ClassBytes(c)) : request;
}

int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

}  // namespace

bool SqliteMemory::Install() {
  static const bool installed = [] {
    static const sqlite3_mem_methods methods{Allocate, Release, Reallocate, SizeOf, Roundup, Init, Shutdown, nullptr};
    if (sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) != SQLITE_OK) return false;
    // The blocks a checkpoint of a full log asks for (its walk over the log's frames), which
    // the statements of a start never need: kept from the start, so the first checkpoint of a
    // fight, on the store's own thread, asks the heap for nothing either.
    for (std::size_t c = ClassOf(kCheckpointBlockMin); c <= ClassOf(kCheckpointBlockMax); ++c) {
      void* blocks[kCheckpointBlocksEach];
      for (void*& b : blocks) b = Allocate(static_cast<int>(ClassBytes(c)));
      for (void* b : blocks) Release(b);
    }
    return true;
  }();
  return installed;
}

std::size_t SqliteMemory::BytesInUse() {
  Pools& pools = ThePools();
  std::lock_guard lock(pools.mutex);
  return pools.inUse;
}

std::size_t SqliteMemory::BytesKept() {
  Pools& pools = ThePools();
  std::lock_guard lock(pools.mutex);
  return pools.kept;
}

}  // namespace engine
