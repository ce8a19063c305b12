// A recycling allocator for routine frames: freed blocks go to a free list per size class and
// are handed out again, so starting routines in steady play touches the heap only while the
// pool is still growing.
#pragma once

#include <cstddef>

namespace engine {

class FrameAllocator final {
 public:
  [[nodiscard]] static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size) noexcept;
  // Gives every size class of frames up to `largest` bytes at least `spare` free blocks, taking
  // what is missing from the heap now (a match start), so the routines a fight starts after it
  // find their frames made.
  static void KeepSpare(std::size_t largest, std::size_t spare);
  // Blocks handed out and not yet freed, for tests and benchmarks.
  [[nodiscard]] static std::size_t LiveBlocks();
  // Free blocks of the size class that holds `size` bytes.
  [[nodiscard]] static std::size_t SpareBlocks(std::size_t size);
};

}  // namespace engine
