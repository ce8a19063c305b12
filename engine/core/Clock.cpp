/*
 * Answers what day and time it is, from a process-wide override when one is set and from the
 * machine's local time otherwise. Dates convert to and from a count of days, which Parse also uses
 * to refuse days that do not exist.
 */
#include "engine/core/Clock.hpp"

#include <cstdio>
#include <ctime>
#include <optional>

namespace engine {

namespace {
std::optional<Date> setToday;
std::optional<int> setSeconds;

// Civil-from-days and days-from-civil on the proleptic Gregorian calendar.
long DaysFromCivil(int y, int m, int d) {
  // Years run from March here, so January and February count towards the year before and a leap
  // day comes last.
  y -= m <= 2;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  // Day of the March-based year, from 0: 1 January gives (153 * 10 + 2) / 5 = 306.
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
}  // namespace

std::string Date::ToString() const {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  return buf;
}

bool Date::Parse(const std::string& text, Date& out) {
  int y, m, d;
  char tail;
  // tail is filled only when text follows the day, which makes the count 4 and fails the test.
  if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
  if (m < 1 || m > 12 || d < 1 || d > 31) return false;
  Date candidate{y, m, d};
  // The range check admits day 31 in every month; 2023-02-30 converts back as 2023-03-02, differs
  // and is refused, leaving out untouched.
  if (FromDaysSinceEpoch(candidate.DaysSinceEpoch()) != candidate) return false;
  out = candidate;
  return true;
}

long Date::DaysSinceEpoch() const { return DaysFromCivil(year, month, day); }

Date Date::FromDaysSinceEpoch(long z) {
  z += 719468;
  // Division truncates towards zero, so negative counts are shifted first to round down to the
  // earlier era.
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long y = yoe + era * 400;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const long d = doy - (153 * mp + 2) / 5 + 1;
  const long m = mp + (mp < 10 ? 3 : -9);
  return Date{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Date Clock::Today() {
  if (setToday) return *setToday;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

void Clock::SetToday(const Date& date) { setToday = date; }
void Clock::ClearToday() { setToday.reset(); }

int Clock::SecondsOfDay() {
  if (setSeconds) return *setSeconds;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

void Clock::SetSecondsOfDay(int seconds) { setSeconds = seconds; }

}  // namespace engine
