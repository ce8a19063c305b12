// The engine clock for calendar dates and the local time of day. Tests and --today set it.
#pragma once

#include <string>

namespace engine {

struct Date {
  int year = 1970, month = 1, day = 1;
  bool operator==(const Date&) const = default;
  auto operator<=>(const Date&) const = default;
  // "YYYY-MM-DD".
  [[nodiscard]] std::string ToString() const;
  // Parses "YYYY-MM-DD" and checks it names a real day.
  [[nodiscard]] static bool Parse(const std::string& text, Date& out);
  // Days since 1970-01-01 (negative before).
  [[nodiscard]] long DaysSinceEpoch() const;
  [[nodiscard]] static Date FromDaysSinceEpoch(long days);
  [[nodiscard]] Date AddDays(long days) const { return FromDaysSinceEpoch(DaysSinceEpoch() + days); }
};

class Clock final {
 public:
  // Today: the set date if one was set, else the machine's local date.
  [[nodiscard]] static Date Today();
  static void SetToday(const Date& date);
  static void ClearToday();
  // Seconds since local midnight; settable the same way.
  [[nodiscard]] static int SecondsOfDay();
  static void SetSecondsOfDay(int seconds);
};

}  // namespace engine
