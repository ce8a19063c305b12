#include "game/core/autoplay/AutoplaySettings.hpp"

#include <algorithm>
#include <limits>

#include "engine/platform/Settings.hpp"

namespace game {

namespace {

enum class Least { AboveZero, Zero };

bool Number(const char* key, Least least, double& out, std::string& error) {
  using engine::Settings;
  out = Settings::Has(key) ? Settings::GetDouble(key, -1) : -1;
  if (least == Least::AboveZero ? out > 0 : out >= 0) return true;
  error = std::string("the settings need \"") + key + "\", a number " +
          (least == Least::AboveZero ? "above 0" : "of 0 or more");
  return false;
}

}  // namespace

bool AutoplaySettings::Read(AutoplaySettings& out, std::string& error) {
  double limit = 0;
  double stall = 0;
  double reach = 0;
  double age = 0;
  double levels = 0;
  double items = 0;
  double wait = 0;
  if (!Number("autoplayTimeLimitSeconds", Least::AboveZero, limit, error) ||
      !Number("autoplayStallSeconds", Least::AboveZero, stall, error) ||
      !Number("autoplayMeleeReach", Least::AboveZero, reach, error) ||
      !Number("autoplayAge", Least::AboveZero, age, error) ||
      !Number("autoplayMenusLevels", Least::Zero, levels, error) ||
      !Number("autoplayMenusItems", Least::Zero, items, error) ||
      !Number("autoplayMenusOnlineWaitSeconds", Least::Zero, wait, error)) {
    return false;
  }
  // A limit beyond any match's length is no limit; it is kept within what a float holds.
  constexpr double kLargest = static_cast<double>(std::numeric_limits<float>::max());
  out.timeLimitSeconds = static_cast<float>(std::min(limit, kLargest));
  out.stallSeconds = static_cast<float>(std::min(stall, kLargest));
  out.meleeReach = static_cast<float>(reach);
  out.age = static_cast<int>(age);
  // Counts are kept within what an int holds; the screens bound them further (the last level, the
  // most items a purchase takes).
  constexpr double kMostCount = static_cast<double>(std::numeric_limits<int>::max());
  out.menusLevels = static_cast<int>(std::min(levels, kMostCount));
  out.menusItems = static_cast<int>(std::min(items, kMostCount));
  out.menusOnlineWaitSeconds = static_cast<float>(std::min(wait, kLargest));
  return true;
}

}  // namespace game
