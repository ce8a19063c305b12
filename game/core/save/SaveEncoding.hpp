// How dates and time spans are saved: both as JSON lists of three ints, a date as
// {"Items":[day,month,year]} and a span as {"Items":[hours,minutes,seconds]}.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.hpp"
#include "game/core/save/TimeSpan.hpp"

namespace game {

// The years a saved date may name.
inline constexpr int kFirstSavedYear = 1;
inline constexpr int kLastSavedYear = 9999;

[[nodiscard]] std::string EncodeDate(const engine::Date& date);
// The date of the text, or nullopt with a warning naming `what` when it is not a real day of the
// years 1 to 9999 in that shape.
[[nodiscard]] std::optional<engine::Date> DecodeDate(std::string_view text, std::string_view what = {});

// Days are dropped: only the hours component of a span of a day or more is kept.
[[nodiscard]] std::string EncodeSpan(TimeSpan span);
// The same text written over `out`, whose capacity is kept (the online countdown saves every
// second).
void WriteSpan(std::string& out, TimeSpan span);
// The span of the text, or nullopt with a warning naming `what` when it is not three ints or adds
// up to less than nothing or more than `longest` (a countdown below zero never reaches its
// reward, one longer than its own length keeps it waiting for hours).
[[nodiscard]] std::optional<TimeSpan> DecodeSpan(std::string_view text, TimeSpan longest,
                                                 std::string_view what = {});

}  // namespace game
