// Remembered casts: each answer equals dynamic_cast's, the first time a dynamic type is met and
// every time after, through second bases (a pointer offset), const objects and null.
#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include "engine/core/KnownCast.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

using engine::KnownCast;

struct Base {
  virtual ~Base() = default;
};
struct Listener {
  virtual ~Listener() = default;
  int heard = 0;
};
struct Plain : Base {};
// Listener sits after Base in memory, so a cast to it moves the pointer.
struct Heard : Base, Listener {};
struct HeardMore : Heard {
  int extra = 7;
};

template <class T>
void ExpectSameAsDynamicCast(Base* p) {
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(KnownCast<T>(p), dynamic_cast<T*>(p)) << "round " << round;
  }
}

TEST(KnownCast, AnswersAsDynamicCastForEveryTypeMetAndEveryTimeAfter) {
  Plain plain;
  Heard heard;
  HeardMore more;
  Base* objects[] = {&plain, &heard, &more, &heard, &plain};
  for (Base* p : objects) {
    ExpectSameAsDynamicCast<Listener>(p);
    ExpectSameAsDynamicCast<Heard>(p);
    ExpectSameAsDynamicCast<HeardMore>(p);
    ExpectSameAsDynamicCast<Plain>(p);
    ExpectSameAsDynamicCast<Base>(p);
  }
  // The offset found for one object holds for another of its type.
  HeardMore other;
  Listener* listener = KnownCast<Listener>(static_cast<Base*>(&other));
  ASSERT_NE(listener, nullptr);
  listener->heard = 3;
  EXPECT_EQ(other.heard, 3);
}

TEST(KnownCast, KeepsConstAndGivesNullForNull) {
  const Heard heard;
  const Base* p = &heard;
  const Listener* listener = KnownCast<const Listener>(p);
  EXPECT_EQ(listener, static_cast<const Listener*>(&heard));
  EXPECT_EQ(KnownCast<Listener>(static_cast<Base*>(nullptr)), nullptr);
}

// Enough types to grow the remembered table several times; the even ones are marked.
struct Root {
  virtual ~Root() = default;
};
struct Mark {
  virtual ~Mark() = default;
};
template <int N>
struct Unmarked {};
template <int N>
struct Kind : Root, std::conditional_t<N % 2 == 0, Mark, Unmarked<N>> {};

template <int... N>
void CheckKinds(std::integer_sequence<int, N...>) {
  auto check = [](Root* p, bool marked) {
    Mark* m = KnownCast<Mark>(p);
    EXPECT_EQ(m != nullptr, marked);
    EXPECT_EQ(m, dynamic_cast<Mark*>(p));
  };
  (
      [&] {
        Kind<N> object;
        check(&object, N % 2 == 0);
      }(),
      ...);
}

// A table's first types (the first spawn of a pooled kind, deep in a fight) ask the heap for
// nothing: up to 32 a table.
struct Target {
  virtual ~Target() = default;
};
template <int N>
struct Met : Root, std::conditional_t<N % 3 == 0, Target, Unmarked<N>> {};

template <int N>
bool IsTarget() {
  Met<N> object;
  return KnownCast<Target>(static_cast<Root*>(&object)) != nullptr;
}

template <int... N>
int TargetsAmong(std::integer_sequence<int, N...>) {
  return (0 + ... + (IsTarget<N>() ? 1 : 0));
}

TEST(KnownCast, ATablesFirstTypesAllocateNothing) {
  testsupport::StartCountingAllocations();
  const int found = TargetsAmong(std::make_integer_sequence<int, 32>{});
  EXPECT_EQ(testsupport::StopCountingAllocations(), 0);
  EXPECT_EQ(found, 11);
}

TEST(KnownCast, ManyTypesGrowTheTableWithoutLosingEarlierAnswers) {
  for (int pass = 0; pass < 2; ++pass) CheckKinds(std::make_integer_sequence<int, 150>{});
}

}  // namespace
