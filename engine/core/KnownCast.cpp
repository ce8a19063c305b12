#include "engine/core/KnownCast.hpp"

namespace engine {

void CastTable::Add(const std::type_info* type, std::ptrdiff_t offset) {
  // Kept at most half full, so a look-up ends at an empty slot soon.
  if ((used_ + 1) * 2 > slots_.size()) {
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    used_ = 0;
    for (const Slot& s : old) {
      if (s.type != nullptr) Insert(s.type, s.offset);
    }
  }
  Insert(type, offset);
}

void CastTable::Insert(const std::type_info* type, std::ptrdiff_t offset) {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
    Slot& s = slots_[i];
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
