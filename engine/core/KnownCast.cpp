#include "engine/core/KnownCast.hpp"

#include <memory>
#include <vector>

namespace engine {

// Made before main (constant-initialised), so it is there for any table that grows.
constinit std::vector<std::unique_ptr<CastTable::Slot[]>> CastTable::grownSlots_;

CastTable::Slot* CastTable::TakeSlots(std::size_t count) {
  grownSlots_.push_back(std::make_unique<Slot[]>(count));
  return grownSlots_.back().get();
}

void CastTable::GiveBackSlots(const Slot* slots) {
  std::erase_if(grownSlots_, [slots](const std::unique_ptr<Slot[]>& owned) { return owned.get() == slots; });
}

void CastTable::Add(const std::type_info* type, std::ptrdiff_t offset) {
  // Kept at most half full, so a look-up ends at an empty slot soon.
  if ((used_ + 1) * 2 > capacity_) {
    Slot* old = Slots();
    const std::size_t oldCapacity = capacity_;
    grown_ = TakeSlots(capacity_ * 2);
    capacity_ *= 2;
    used_ = 0;
    for (std::size_t i = 0; i < oldCapacity; ++i) {
      if (old[i].type != nullptr) Insert(old[i].type, old[i].offset);
    }
    if (old != inPlace_.data()) GiveBackSlots(old);
  }
  Insert(type, offset);
}

void CastTable::Insert(const std::type_info* type, std::ptrdiff_t offset) {
  Slot* slots = Slots();
  const std::size_t mask = capacity_ - 1;
  for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
    Slot& s = slots[i];
    if (s.type == type) {
      s.offset = offset;
      return;
    }
    if (s.type == nullptr) {
      s = Slot{type, offset};
      ++used_;
      return;
    }
  }
}

}  // namespace engine
