// JsonHelper: the exact text written for record lists, and the reader's handling of unknown,
// missing and mistyped members and of texts that are not of the {"Items":[...]} shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/json/JsonHelper.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

using engine::JsonField;
using engine::JsonHelper;

// The initial values are part of the contract: a member missing from the text keeps them, so an
// empty record {} reads as 0, true, 1. The tests compare whole lists through the defaulted
// equality.
struct Hero {
  int heroId = 0;
  bool locked = true;
  int level = 1;

  // Ties each JSON name to a member. The order here is the order of writing; reading goes by name,
  // so the text may list members in another order.
  static constexpr auto Fields() {
    return std::tuple{JsonField("HeroID", &Hero::heroId), JsonField("Locked", &Hero::locked),
                      JsonField("Level", &Hero::level)};
  }
  bool operator==(const Hero&) const = default;
};

struct Reward {
  int day = 0;
  int amount = 0;
  static constexpr auto Fields() {
    return std::tuple{JsonField("Day", &Reward::day), JsonField("Amount", &Reward::amount)};
  }
  bool operator==(const Reward&) const = default;
};

enum class Kind : int { Gold = 0, Gem = 1 };

// Holds text, both floating types, a list of ints, an enum, a 64-bit integer and a list of nested
// records, so one round trip covers them together. Several defaults are not zero, so a member left
// alone can be told from one that was cleared.
struct Mixed {
  std::string name = "none";
  float speed = 1.5f;
  double ratio = 0.25;
  std::vector<int> marks;
  Kind kind = Kind::Gold;
  std::int64_t big = 0;
  std::vector<Reward> rewards;

  static constexpr auto Fields() {
    return std::tuple{JsonField("Name", &Mixed::name),      JsonField("Speed", &Mixed::speed),
                      JsonField("Ratio", &Mixed::ratio),    JsonField("Marks", &Mixed::marks),
                      JsonField("Kind", &Mixed::kind),      JsonField("Big", &Mixed::big),
                      JsonField("Rewards", &Mixed::rewards)};
  }
  bool operator==(const Mixed&) const = default;
};

// A record with a single float, so the float tests look at number text and nothing else.
struct OnlyFloat {
  float value = 0.0f;
  static constexpr auto Fields() { return std::tuple{JsonField("Value", &OnlyFloat::value)}; }
};

TEST(JsonHelper, WritesRecordsByteExactInDeclaredOrder) {
  // The expected text is exact: no spaces, no trailing comma, and the members in the order of
  // Fields(). The two raw strings below join into one.
  const std::vector<Hero> heroes{{1, false, 1}, {2, true, 1}, {3, true, 50}};
  EXPECT_EQ(JsonHelper::ToJson(heroes),
            R"({"Items":[{"HeroID":1,"Locked":false,"Level":1},{"HeroID":2,"Locked":true,"Level":1},)"
            R"({"HeroID":3,"Locked":true,"Level":50}]})");
}

TEST(JsonHelper, WritingIntoAStringGivesTheSameTextAndReusesItsRoom) {
  const std::vector<Hero> heroes{{1, false, 1}, {-2, true, 2147483647}, {3, true, 50}};
  const std::vector<Mixed> mixed{{"a \"b\"", 0.1f, 1.0 / 3.0, {1, -2}, Kind::Gem, std::int64_t{1} << 40, {{1, 100}}},
                                 {}};
  const std::vector<int> bare{2, 9, 2019};
  // The string starts with other text to show that WriteJson replaces the contents and does not
  // append. The later writes reuse the same string for longer and shorter results.
  std::string out = "left over";
  JsonHelper::WriteJson(out, heroes);
  EXPECT_EQ(out, JsonHelper::ToJson(heroes));
  JsonHelper::WriteJson(out, mixed);
  EXPECT_EQ(out, JsonHelper::ToJson(mixed));
  JsonHelper::WriteJson(out, bare);
  EXPECT_EQ(out, JsonHelper::ToJson(bare));
  JsonHelper::WriteJson(out, std::vector<Hero>{});
  EXPECT_EQ(out, R"({"Items":[]})");
  // A list of plain members written again into a string that has held it once takes no memory.
  JsonHelper::WriteJson(out, heroes);
  // Only the one write lies between start and stop, because building the lists, calling ToJson and
  // the checks may allocate on their own.
  testsupport::StartCountingAllocations();
  JsonHelper::WriteJson(out, heroes);
  EXPECT_EQ(testsupport::StopCountingAllocations(), 0);
}

TEST(JsonHelper, EmptyListRoundTrip) {
  EXPECT_EQ(JsonHelper::ToJson(std::vector<Hero>{}), R"({"Items":[]})");
  const auto read = JsonHelper::FromJson<Hero>(R"({"Items":[]})");
  // An empty list is a valid result. It must stay distinct from std::nullopt, which stands for
  // rejected text.
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->empty());
}

TEST(JsonHelper, RoundTripOfEveryMemberType) {
  // The name mixes quotes, a backslash, control characters and a multi-byte character, which need
  // different treatment in JSON. The value 1 << 40 does not fit in 32 bits, and the second record
  // is all defaults.
  const std::vector<Mixed> list{
      {"Kael \"the\" \\ quick\n\t\x01 \xc3\xa9",
       0.1f,
       1.0 / 3.0,
       {1, -2, 2147483647},
       Kind::Gem,
       std::int64_t{1} << 40,
       {{1, 100}, {7, 5}}},
      {},
  };
  const std::string text = JsonHelper::ToJson(list);
  // The first space in the text must be the one before the escaped quote in the name, so nothing
  // ahead of it was written with padding.
  EXPECT_EQ(text.find(' '), text.find(" \\\"the"));  // the only spaces are inside the name
  const auto read = JsonHelper::FromJson<Mixed>(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, list);
  // The float is written with the digits that a float needs. Widened to double first, 0.1f would
  // show as 0.10000000149 and so on.
  EXPECT_NE(text.find(R"("Speed":0.1,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Marks":[1,-2,2147483647])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("Rewards":[{"Day":1,"Amount":100},{"Day":7,"Amount":5}])"), std::string::npos)
      << text;
}

TEST(JsonHelper, FloatsReadBackExactly) {
  std::vector<OnlyFloat> list;
  // Edge values: both zeros, the smallest subnormal, the smallest normal and the largest floats of
  // either sign. 16777217 is 2^24 + 1, which a float cannot hold, so the list stores 16777216.
  for (float f : {0.0f, -0.0f, 0.1f, 1.0f, -2.5f, 1e-45f, 1.17549435e-38f, 3.40282347e38f, -3.40282347e38f,
                  16777217.0f, 0.3f, 123456.789f}) {
    list.push_back({f});
  }
  // A fixed seed gives the same values on each run, so a failure can be repeated.
  std::mt19937 random(12345);
  while (list.size() < 20000) {
    // Random bit patterns, rather than random numbers from a range, spread the values over all
    // exponents, including very small and very large ones.
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // Infinities and NaN are left out because they are written as null and cannot read back. The
    // loop counts kept values, so the list still reaches 20000.
    if (std::isfinite(f)) list.push_back({f});
  }
  const auto read = JsonHelper::FromJson<OnlyFloat>(JsonHelper::ToJson(list));
  ASSERT_TRUE(read.has_value());
  ASSERT_EQ(read->size(), list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Bits are compared, not values, because -0.0 == 0.0 would hide a lost sign.
    ASSERT_EQ(std::bit_cast<std::uint32_t>((*read)[i].value), std::bit_cast<std::uint32_t>(list[i].value))
        << "float " << list[i].value << " at " << i;
  }
}

// JSON has no notation for infinity, so null takes its place with a warning. On reading, null
// leaves a float member at its default of 0, whereas a null for a bool is rejected in the table
// below.
TEST(JsonHelper, NonFiniteFloatIsWrittenAsNullAndReadsAsDefault) {
  engine::Log::StartCapture();
  const std::string text =
      JsonHelper::ToJson(std::vector<OnlyFloat>{{std::numeric_limits<float>::infinity()}});
  const std::string log = engine::Log::StopCapture();
  EXPECT_EQ(text, R"({"Items":[{"Value":null}]})");
  EXPECT_NE(log.find("not finite"), std::string::npos);
  const auto read = JsonHelper::FromJson<OnlyFloat>(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->at(0).value, 0.0f);
}

struct ReadCase {
  const char* name;
  const char* text;
  // std::nullopt means that the whole text is rejected; an empty list means that it was read and
  // held no records.
  std::optional<std::vector<Hero>> expected;
  const char* logged;  // a part of the warning line, or nullptr when nothing is logged
};

class JsonHelperRead : public testing::TestWithParam<ReadCase> {};

// Both sides are optionals, so one comparison covers acceptance and contents. The label "Heroes"
// passed to FromJson must appear in the warning, which tells the reader of a log which data was
// bad.
TEST_P(JsonHelperRead, ReadsOrRejects) {
  const ReadCase& c = GetParam();
  engine::Log::StartCapture();
  const auto read = JsonHelper::FromJson<Hero>(c.text, "Heroes");
  const std::string log = engine::Log::StopCapture();
  EXPECT_EQ(read, c.expected);
  if (c.logged == nullptr) {
    // An accepted text logs nothing, even when it has unknown or missing members.
    EXPECT_EQ(log, "");
  } else {
    EXPECT_NE(log.find("JsonHelper: Heroes: "), std::string::npos) << log;
    EXPECT_NE(log.find(c.logged), std::string::npos) << log;
    // A rejected text gives exactly one line: reading reports one problem and does not list
    // others.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  }
}

using Heroes = std::vector<Hero>;

// One bad entry rejects the whole list: ItemNotObject has a good first record and still yields
// nothing. Member names are case-sensitive, so "items" is not found. Indexes in the messages count
// from 0, and 2147483648 is one above the largest int. The name of each case becomes part of the
// test's name, so it must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonHelperRead,
    testing::Values(ReadCase{"Plain", R"({"Items":[{"HeroID":4,"Locked":false,"Level":9}]})",
                             Heroes{{4, false, 9}}, nullptr},
                    ReadCase{"OtherOrderAndSpaces", " {\n \"Items\" : [ {\"Level\":2, \"HeroID\":5} ] }\n",
                             Heroes{{5, true, 2}}, nullptr},
                    ReadCase{"UnknownMemberIgnored",
                             R"({"Items":[{"HeroID":1,"Skin":"red","Extra":{"a":[1]},"Level":3}]})",
                             Heroes{{1, true, 3}}, nullptr},
                    ReadCase{"UnknownTopLevelIgnored", R"({"Version":2,"Items":[{"HeroID":1}]})",
                             Heroes{{1, true, 1}}, nullptr},
                    ReadCase{"MissingMemberKeepsDefault", R"({"Items":[{"HeroID":8},{}]})",
                             Heroes{{8, true, 1}, {0, true, 1}}, nullptr},
                    ReadCase{"Empty", R"({"Items":[]})", Heroes{}, nullptr},
                    ReadCase{"NotJson", "not json at all", std::nullopt, "not JSON"},
                    ReadCase{"EmptyText", "", std::nullopt, "not JSON"},
                    ReadCase{"Truncated", R"({"Items":[{"HeroID":1)", std::nullopt, "not JSON"},
                    ReadCase{"TrailingText", R"({"Items":[]} x)", std::nullopt, "not JSON"},
                    ReadCase{"TopLevelArray", R"([{"HeroID":1}])", std::nullopt,
                             "expected an object with Items, found array"},
                    ReadCase{"NoItems", R"({"items":[]})", std::nullopt, "no Items member"},
                    ReadCase{"ItemsNotArray", R"({"Items":{"HeroID":1}})", std::nullopt,
                             "Items: expected an array, found object"},
                    ReadCase{"ItemsNull", R"({"Items":null})", std::nullopt,
                             "Items: expected an array, found null"},
                    ReadCase{"ItemNotObject", R"({"Items":[{"HeroID":1},3]})", std::nullopt,
                             "Items[1]: expected an object, found number"},
                    ReadCase{"IntAsString", R"({"Items":[{"HeroID":"1"}]})", std::nullopt,
                             "Items[0].HeroID: expected an integer, found string"},
                    ReadCase{"IntAsFloat", R"({"Items":[{"Level":1.5}]})", std::nullopt,
                             "Items[0].Level: expected an integer, found number"},
                    ReadCase{"IntOutOfRange", R"({"Items":[{"Level":2147483648}]})", std::nullopt,
                             "Items[0].Level: 2147483648 is out of range"},
                    ReadCase{"BoolAsNumber", R"({"Items":[{"Locked":0}]})", std::nullopt,
                             "Items[0].Locked: expected a boolean, found number"},
                    ReadCase{"BoolAsNull", R"({"Items":[{"Locked":null}]})", std::nullopt,
                             "Items[0].Locked: expected a boolean, found null"}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Each message gives the full path to the bad value, through lists and nested records alike: the
// second mark is Items[0].Marks[1]. The four reads share one capture, so each message is looked
// for separately.
TEST(JsonHelper, WrongTypeInsideNestedMembersIsRejected) {
  engine::Log::StartCapture();
  EXPECT_FALSE(JsonHelper::FromJson<Mixed>(R"({"Items":[{"Marks":[1,"2"]}]})").has_value());
  EXPECT_FALSE(JsonHelper::FromJson<Mixed>(R"({"Items":[{"Rewards":[{"Day":true}]}]})").has_value());
  // A valid number for a double but far above the largest float, about 3.4e38. It is rejected
  // rather than turned into infinity.
  EXPECT_FALSE(JsonHelper::FromJson<Mixed>(R"({"Items":[{"Speed":1e300}]})").has_value());
  EXPECT_FALSE(JsonHelper::FromJson<Mixed>(R"({"Items":[{"Name":5}]})").has_value());
  const std::string log = engine::Log::StopCapture();
  EXPECT_NE(log.find("Items[0].Marks[1]: expected an integer, found string"), std::string::npos) << log;
  EXPECT_NE(log.find("Items[0].Rewards[0].Day: expected an integer, found boolean"), std::string::npos)
      << log;
  EXPECT_NE(log.find("Items[0].Speed: 1e+300 is out of range"), std::string::npos) << log;
  EXPECT_NE(log.find("Items[0].Name: expected a string, found number"), std::string::npos) << log;
}

// A list may hold bare ints instead of records. The entries then stand directly in Items, and
// messages stop at the index because there is no member to name.
TEST(JsonHelper, ListsOfPlainIntsRoundTripAndRejectOtherEntries) {
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{2, 9, 2019}), R"({"Items":[2,9,2019]})");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
  // Both ends of the int range must be accepted, as the range check refuses only what lies beyond
  // them.
  const std::vector<int> extremes{0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  EXPECT_EQ(JsonHelper::FromJson<int>(JsonHelper::ToJson(extremes)), extremes);

  engine::Log::StartCapture();
  EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[2,"9",2019]})", "Date"), std::nullopt);
  // A number with a fraction is refused, not cut down to 9.
  EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[2,9.5]})", "Date"), std::nullopt);
  // This is 2^32, whose low 32 bits are all zero: without a range check it could pass as 0.
  EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[4294967296]})", "Date"), std::nullopt);
  EXPECT_EQ(JsonHelper::FromJson<int>(R"({"Items":[{"day":2}]})", "Date"), std::nullopt);
  const std::string log = engine::Log::StopCapture();
  EXPECT_NE(log.find("Date: Items[1]: expected an integer, found string"), std::string::npos) << log;
  EXPECT_NE(log.find("Date: Items[1]: expected an integer, found number"), std::string::npos) << log;
  EXPECT_NE(log.find("Date: Items[0]: 4294967296 is out of range"), std::string::npos) << log;
  EXPECT_NE(log.find("Date: Items[0]: expected an integer, found object"), std::string::npos) << log;
}

// JSON has one number type, so 3 is a proper value for a float member. The reverse does not hold:
// 1.5 for an int member is rejected. The name is missing from the text and keeps its default.
TEST(JsonHelper, ReadingAFloatMemberAcceptsAnInteger) {
  const auto read = JsonHelper::FromJson<Mixed>(R"({"Items":[{"Speed":3,"Marks":[]}]})");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->at(0).speed, 3.0f);
  EXPECT_TRUE(read->at(0).marks.empty());
  EXPECT_EQ(read->at(0).name, "none");
}

}  // namespace
