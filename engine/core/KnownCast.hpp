// dynamic_cast with its answer remembered per dynamic type. A class's place within an object of
// a given most-derived type never changes, so the first cast from each such type to T is done by
// dynamic_cast (which compares type names and walks the class tree) and every later one is a
// table look-up by the type's identity plus a pointer offset. Component look-ups, the canvas
// and the interface run many of these a frame.
//
// For the main thread (every caller of the object model is); a new pair of types may grow a
// table, later casts never allocate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <type_traits>
#include <vector>

namespace engine {

// Remembered offsets from the start of a base subobject to the T subobject, per dynamic type.
class CastTable final {
 public:
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

  // The remembered offset for `type`; false when it has not been seen.
  [[nodiscard]] bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
    if (slots_.empty()) return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.type == type) {
        offset = s.offset;
        return true;
      }
      if (s.type == nullptr) return false;
    }
  }
  void Add(const std::type_info* type, std::ptrdiff_t offset);

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };
  [[nodiscard]] static std::size_t Hash(const std::type_info* type) {
    const auto bits = reinterpret_cast<std::uintptr_t>(type);
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 7);
  }
  void Insert(const std::type_info* type, std::ptrdiff_t offset);

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
};

// dynamic_cast<T*>(p), remembered per dynamic type of *p.
template <class T, class Base>
[[nodiscard]] T* KnownCast(Base* p) {
  static_assert(std::is_polymorphic_v<Base>);
  if constexpr (std::is_base_of_v<T, Base>) {
    return p;
  } else {
    if (p == nullptr) return nullptr;
    static CastTable table;
    const std::type_info* type = &typeid(*p);
    auto* bytes = reinterpret_cast<char*>(const_cast<std::remove_const_t<Base>*>(p));
    std::ptrdiff_t offset = 0;
    if (!table.Find(type, offset)) {
      T* cast = dynamic_cast<T*>(p);
      offset = cast != nullptr ? reinterpret_cast<char*>(const_cast<std::remove_const_t<T>*>(cast)) - bytes
                               : CastTable::kNone;
      table.Add(type, offset);
      return cast;
    }
    return offset == CastTable::kNone ? nullptr : reinterpret_cast<T*>(bytes + offset);
  }
}

}  // namespace engine
