// Dates and time spans as the save writes them and what it accepts when reading them back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.hpp"
#include "game/core/save/SaveEncoding.hpp"

namespace game {
namespace {

using engine::Date;

// Checks the text form of dates and time spans in both directions. Each is a JSON object whose
// Items array holds three whole numbers: day, month, year for a date and hours, minutes, seconds
// for a span. Writing is compared directly, while reading runs through two tables of cases. The
// log is captured around each read, because a refused text must give an empty optional and also a
// log entry naming the key that was passed in.
TEST(SaveEncoding, WritesDayMonthYearAndHoursMinutesSeconds) {
  EXPECT_EQ(EncodeDate({2019, 9, 2}), R"({"Items":[2,9,2019]})");
  EXPECT_EQ(EncodeDate({2024, 12, 31}), R"({"Items":[31,12,2024]})");
  EXPECT_EQ(EncodeSpan(TimeSpan::FromParts(0, 5, 0)), R"({"Items":[0,5,0]})");
  EXPECT_EQ(EncodeSpan(TimeSpan::FromSeconds(299)), R"({"Items":[0,4,59]})");
  // 25 hours are written as 25 - 24 = 1, so a span of a day or more does not read back as itself.
  EXPECT_EQ(EncodeSpan(TimeSpan::FromParts(25, 0, 1)), R"({"Items":[1,0,1]})");  // whole days dropped
}

struct DateCase {
  const char* text;
  // Without a value, the text must be refused.
  std::optional<Date> read;
};

class DateRead : public testing::TestWithParam<DateCase> {};

TEST_P(DateRead, GivesTheDayOrNothing) {
  // Capture surrounds just the decoding, so the log checked below belongs to this one read.
  engine::Log::StartCapture();
  EXPECT_EQ(DecodeDate(GetParam().text, "Time Quest Key"), GetParam().read);
  const std::string log = engine::Log::StopCapture();
  if (GetParam().read) {
    EXPECT_EQ(log, "");
  } else {
    EXPECT_NE(log.find("Time Quest Key"), std::string::npos) << log;
  }
}

// 29 February passes for 2024, a leap year, and fails for 2023. Years 0 and 10000 are both
// refused, as are day 0, month 13, a wrong count of numbers and numbers in quotes.
INSTANTIATE_TEST_SUITE_P(
    Table, DateRead,
    testing::Values(DateCase{R"({"Items":[2,9,2019]})", Date{2019, 9, 2}},
                    DateCase{R"({"Items":[29,2,2024]})", Date{2024, 2, 29}},
                    DateCase{R"({"Items":[29,2,2023]})", std::nullopt}, DateCase{R"({"Items":[0,1,2024]})", std::nullopt},
                    DateCase{R"({"Items":[1,13,2024]})", std::nullopt}, DateCase{R"({"Items":[1,1,0]})", std::nullopt},
                    DateCase{R"({"Items":[1,1,10000]})", std::nullopt},
                    DateCase{R"({"Items":[2,9,2019,0]})", std::nullopt}, DateCase{R"({"Items":[]})", std::nullopt},
                    DateCase{R"({"Items":["2","9","2019"]})", std::nullopt}, DateCase{"", std::nullopt}));

struct SpanCase {
  const char* text;
  std::optional<long long> seconds;
  // Rows that give two values are read against this limit of 300 seconds. The limit itself is
  // still accepted.
  TimeSpan longest = TimeSpan::FromParts(0, 5, 0);  // the online countdown's length
};

class SpanRead : public testing::TestWithParam<SpanCase> {};

TEST_P(SpanRead, GivesTheSpanOrNothing) {
  engine::Log::StartCapture();
  const std::optional<TimeSpan> read = DecodeSpan(GetParam().text, GetParam().longest, "Count Online Key");
  const std::string log = engine::Log::StopCapture();
  // Must stop the test on a mismatch: going on could dereference an expected value that is not
  // there.
  ASSERT_EQ(read.has_value(), GetParam().seconds.has_value());
  if (read) {
    EXPECT_EQ(read->totalSeconds, *GetParam().seconds);
  } else {
    EXPECT_NE(log.find("Count Online Key"), std::string::npos) << log;
  }
}

// The limit applies to the sum, not to the single parts: [0,4,60] is 240 + 60 = 300 and passes,
// [0,4,61] is 301 and fails. [1,75,5] gives 3600 + 4500 + 5 = 8105, under its own limit of 10800.
INSTANTIATE_TEST_SUITE_P(Table, SpanRead,
                         testing::Values(SpanCase{R"({"Items":[0,5,0]})", 300}, SpanCase{R"({"Items":[0,0,0]})", 0},
                                         SpanCase{R"({"Items":[0,4,60]})", 300},
                                         // The parts add up whatever each one holds.
                                         SpanCase{R"({"Items":[1,75,5]})", 3600 + 75 * 60 + 5, TimeSpan::FromParts(3, 0, 0)},
                                         SpanCase{R"({"Items":[0,4,61]})", std::nullopt},
                                         SpanCase{R"({"Items":[0,99,99]})", std::nullopt},
                                         SpanCase{R"({"Items":[23,0,0]})", std::nullopt},
                                         SpanCase{R"({"Items":[0,-1,30]})", std::nullopt},
                                         SpanCase{R"({"Items":[0,5]})", std::nullopt},
                                         SpanCase{R"({"Items":[0,5,0.5]})", std::nullopt},
                                         SpanCase{"{}", std::nullopt}));

}  // namespace
}  // namespace game
