#include "engine/core/FrameAllocator.hpp"

#include <cstdlib>
#include <new>

namespace engine {

namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // up to 4 KiB pooled, larger blocks go to the heap

// A class that runs dry takes this many blocks from the heap at once, so routine frames reach a
// fight's peak in a few allocations rather than one each.
constexpr std::size_t kBlocksPerSlab = 32;

struct FreeBlock {
  FreeBlock* next;
};

// Slabs are kept, chained through their first granule, for the process's life.
struct Slab {
  Slab* next;
};

FreeBlock* freeLists[kClasses] = {};
std::size_t freeCounts[kClasses] = {};
Slab* slabs = nullptr;
std::size_t liveBlocks = 0;

std::size_t ClassOf(std::size_t size) { return size == 0 ? 1 : (size + kGranule - 1) / kGranule; }

void AddSlab(std::size_t c) {
  const std::size_t block = c * kGranule;
  auto* bytes = static_cast<unsigned char*>(::operator new(kGranule + kBlocksPerSlab * block));
  auto* slab = reinterpret_cast<Slab*>(bytes);
  slab->next = slabs;
  slabs = slab;
  for (std::size_t i = kBlocksPerSlab; i-- > 0;) {
    auto* b = reinterpret_cast<FreeBlock*>(bytes + kGranule + i * block);
    b->next = freeLists[c];
    freeLists[c] = b;
  }
  freeCounts[c] += kBlocksPerSlab;
}
}  // namespace

void* FrameAllocator::Allocate(std::size_t size) {
  ++liveBlocks;
  std::size_t c = ClassOf(size);
  if (c >= kClasses) return ::operator new(size);
  if (freeLists[c] == nullptr) AddSlab(c);
  FreeBlock* b = freeLists[c];
  freeLists[c] = b->next;
  --freeCounts[c];
  return b;
}

void FrameAllocator::KeepSpare(std::size_t largest, std::size_t spare) {
  for (std::size_t c = 1; c < kClasses && c * kGranule <= largest; ++c) {
    while (freeCounts[c] < spare) AddSlab(c);
  }
}

std::size_t FrameAllocator::SpareBlocks(std::size_t size) {
  const std::size_t c = ClassOf(size);
  return c < kClasses ? freeCounts[c] : 0;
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
  ++freeCounts[c];
}

std::size_t FrameAllocator::LiveBlocks() { return liveBlocks; }

}  // namespace engine
