// Rounding, random ranges and calendar dates.
#include <gtest/gtest.h>

#include "engine/core/Clock.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Random.hpp"

using namespace engine;

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 67.5 gives 68. Values that are not
// ties go to the nearest whole number, so 2.4999 gives 2 and -1.6 gives -2.
TEST(MathTest, RoundGoesHalfToEven) {
  struct Case {
    double in;
    int out;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {-0.5, 0}, {2.4999, 2}, {67.5, 68}, {-1.6, -2}};
  for (const Case& c : cases) EXPECT_EQ(Round(c.in), c.out) << c.in;
  EXPECT_EQ(Truncate(0.999), 0);
  EXPECT_EQ(Truncate(-0.999), 0);
}

TEST(MathTest, RandomRangesKeepTheirEnds) {
  Random::Seed(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    // The int form leaves its upper end out, while the float form below may return it.
    int r = Random::Range(0, 3);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 3);
    sawLow |= r == 0;
    float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawLow);
  // Equal or reversed bounds do not fail: the first argument comes back, as 5 does for (5, 2).
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(3.0f, 1.0f), 3.0f);
}

TEST(MathTest, SameSeedSameDrawsAndQueuedRollsComeFirst) {
  Random::Seed(99);
  int a = Random::Range(0, 100), b = Random::Range(0, 100);
  Random::Seed(99);
  EXPECT_EQ(Random::Range(0, 100), a);
  EXPECT_EQ(Random::Range(0, 100), b);
  // The two draws below use up both queued values, so none is left for a later test.
  Random::QueueInts({42, 500});
  EXPECT_EQ(Random::Range(0, 100), 42);
  EXPECT_EQ(Random::Range(0, 100), 99);  // clamped into the draw's range
}

TEST(MathTest, DatesParseAndCount) {
  Date d;
  EXPECT_TRUE(Date::Parse("2026-12-26", d));
  EXPECT_EQ(d.AddDays(6).ToString(), "2027-01-01");
  EXPECT_EQ((Date{2024, 3, 1}.AddDays(-1).ToString()), "2024-02-29");
  for (const char* bad : {"2026-02-30", "2026-13-01", "26-12-2026", "2026-12-26x", ""}) {
    EXPECT_FALSE(Date::Parse(bad, d)) << bad;
  }
  Clock::SetToday(Date{2027, 5, 4});
  EXPECT_EQ(Clock::Today().ToString(), "2027-05-04");
  // The set date outlives the test body, so it is taken back here.
  Clock::ClearToday();
}
