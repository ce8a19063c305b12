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
  // Blocks handed out and not yet freed, for tests and benchmarks.
  [[nodiscard]] static std::size_t LiveBlocks();
};

}  // namespace engine
