#include "engine/core/FrameAllocator.hpp"

#include <cstdlib>
#include <new>

namespace engine {

namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // up to 4 KiB pooled, larger blocks go to the heap

struct FreeBlock {
  FreeBlock* next;
};

FreeBlock* freeLists[kClasses] = {};
std::size_t liveBlocks = 0;

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }
}  // namespace

void* FrameAllocator::Allocate(std::size_t size) {
  ++liveBlocks;
  std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  if (FreeBlock* b = freeLists[c]) {
    freeLists[c] = b->next;
    return b;
  }
  return ::operator new(c * kGranule);
}

void FrameAllocator::Free(void* block, std::size_t size) noexcept {
  if (block == nullptr) return;
  --liveBlocks;
  std::size_t c = ClassOf(size);
  if (c >= kClasses) {
    ::operator delete(block);
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  b->next = freeLists[c];
  freeLists[c] = b;
}

std::size_t FrameAllocator::LiveBlocks() { return liveBlocks; }

}  // namespace engine
