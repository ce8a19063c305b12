// A signed length of time in whole seconds, with the hours/minutes/seconds components the online
// countdown is saved as.
#pragma once

#include <compare>

namespace game {

struct TimeSpan final {
  long long totalSeconds = 0;

  [[nodiscard]] static constexpr TimeSpan FromParts(long long hours, long long minutes, long long seconds) {
    return TimeSpan{hours * 3600 + minutes * 60 + seconds};
  }
  [[nodiscard]] static constexpr TimeSpan FromSeconds(long long seconds) { return TimeSpan{seconds}; }

  // Components carry the span's sign; whole days are not part of Hours.
  [[nodiscard]] constexpr int Hours() const { return static_cast<int>(totalSeconds / 3600 % 24); }
  [[nodiscard]] constexpr int Minutes() const { return static_cast<int>(totalSeconds / 60 % 60); }
  [[nodiscard]] constexpr int Seconds() const { return static_cast<int>(totalSeconds % 60); }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan{totalSeconds + other.totalSeconds}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan{totalSeconds - other.totalSeconds}; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

}  // namespace game
