// Dates and spans to and from their saved lists of three ints.
#include "game/core/save/SaveEncoding.hpp"

#include <array>
#include <span>

#include <vector>

#include "engine/core/Log.hpp"
#include "engine/json/JsonHelper.hpp"

namespace game {

namespace {

void Warn(std::string_view what, std::string_view problem) {
  if (what.empty()) {
    engine::Log::Warning("save: ", problem);
  } else {
    engine::Log::Warning("save: ", what, ": ", problem);
  }
}

// The three ints of the text, or nullopt (warned) for any other shape.
std::optional<std::vector<int>> ThreeInts(std::string_view text, std::string_view what, std::string_view of) {
  std::optional<std::vector<int>> parts = engine::JsonHelper::FromJson<int>(text, what);
  if (!parts) return std::nullopt;
  // The decoders index entries 0 to 2 unchecked, so any other length has to stop here.
  if (parts->size() != 3) {
    Warn(what, std::string(of) + " wants three entries, found " + std::to_string(parts->size()));
    return std::nullopt;
  }
  return parts;
}

}  // namespace

std::string EncodeDate(const engine::Date& date) {
  return engine::JsonHelper::ToJson(std::vector<int>{date.day, date.month, date.year});
}

std::optional<engine::Date> DecodeDate(std::string_view text, std::string_view what) {
  const auto parts = ThreeInts(text, what, "a date");
  if (!parts) return std::nullopt;
  // The save puts the day first while Date takes the year first, so the indexes run backwards:
  // [5,3,2024] becomes Date{2024, 3, 5}.
  const engine::Date date{(*parts)[2], (*parts)[1], (*parts)[0]};
  const bool inRange = date.year >= kFirstSavedYear && date.year <= kLastSavedYear && date.month >= 1 &&
                       date.month <= 12 && date.day >= 1 && date.day <= 31;
  // The range test lets day 31 through for every month. The trip through the day count catches the
  // rest: 30 February comes back as a different date and is refused.
  if (!inRange || engine::Date::FromDaysSinceEpoch(date.DaysSinceEpoch()) != date) {
    Warn(what, "day " + std::to_string(date.day) + ", month " + std::to_string(date.month) + ", year " +
                   std::to_string(date.year) + " is not a date");
    return std::nullopt;
  }
  return date;
}

void WriteSpan(std::string& out, TimeSpan span) {
  // Hours() wraps at 24, so a span of 90000 seconds (25 hours) is written as [1,0,0] and reads
  // back as one hour.
  const std::array<int, 3> parts{span.Hours(), span.Minutes(), span.Seconds()};
  engine::JsonHelper::WriteJson(out, std::span<const int>(parts));
}

std::string EncodeSpan(TimeSpan span) {
  std::string text;
  WriteSpan(text, span);
  return text;
}

std::optional<TimeSpan> DecodeSpan(std::string_view text, TimeSpan longest, std::string_view what) {
  const auto parts = ThreeInts(text, what, "a time span");
  if (!parts) return std::nullopt;
  // Single parts are not checked, only their sum: [0,90,0] is accepted as 5400 seconds, and
  // [1,-30,0] as 1800.
  const TimeSpan span = TimeSpan::FromParts((*parts)[0], (*parts)[1], (*parts)[2]);
  if (span.totalSeconds < 0) {
    Warn(what, "a time span below zero");
    return std::nullopt;
  }
  // A span exactly as long as `longest` is still accepted.
  if (span > longest) {
    Warn(what, "a time span of " + std::to_string(span.totalSeconds) + " seconds, longer than " +
                   std::to_string(longest.totalSeconds));
    return std::nullopt;
  }
  return span;
}

}  // namespace game
