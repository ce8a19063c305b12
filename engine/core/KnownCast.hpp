// dynamic_cast with its answer remembered per dynamic type. A class's place within an object of
// a given most-derived type never changes, so the first cast from each such type to T is done by
// dynamic_cast (which compares type names and walks the class tree) and every later one is a
// table look-up by the type's identity plus a pointer offset. Component look-ups, the canvas
// and the interface run many of these a frame.
//
// For the main thread (every caller of the object model is). A table keeps its first types in
// place, so the first cast of a kind (a pooled skill object's first spawn, deep in a fight)
// allocates nothing; only a table that meets more types than that grows on the heap.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// Remembered offsets from the start of a base subobject to the T subobject, per dynamic type.
class CastTable final {
 public:
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;

  // The remembered offset for `type`; false when it has not been seen.
  [[nodiscard]] bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
    const Slot* slots = Slots();
    const std::size_t mask = capacity_ - 1;
    for (std::size_t i = Hash(type) & mask;; i = (i + 1) & mask) {
      const Slot& s = slots[i];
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
  // Slots kept in the table itself: up to half as many types never ask the heap for room.
  static constexpr std::size_t kInPlace = 64;

  [[nodiscard]] const Slot* Slots() const { return grown_ != nullptr ? grown_ : inPlace_.data(); }
  [[nodiscard]] Slot* Slots() { return grown_ != nullptr ? grown_ : inPlace_.data(); }
  void Insert(const std::type_info* type, std::ptrdiff_t offset);
  // Room for a grown table, owned here for the process's life: a table itself has no
  // destructor, since a function's static with one is registered with the C library at its first
  // use, which may ask the heap in the middle of a fight.
  [[nodiscard]] static Slot* TakeSlots(std::size_t count);
  static void GiveBackSlots(const Slot* slots);
  static std::vector<std::unique_ptr<Slot[]>> grownSlots_;

  std::array<Slot, kInPlace> inPlace_{};
  Slot* grown_ = nullptr;  // once the table outgrows its own slots
  std::size_t capacity_ = kInPlace;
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
