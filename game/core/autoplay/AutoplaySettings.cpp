#include "game/core/autoplay/AutoplaySettings.hpp"

#include <algorithm>
#include <limits>

#include "engine/platform/Settings.hpp"

namespace game {

namespace {

bool Positive(const char* key, double& out, std::string& error) {
  using engine::Settings;
  out = Settings::Has(key) ? Settings::GetDouble(key, 0) : 0;
  if (out > 0) return true;
  error = std::string("the settings need \"") + key + "\", a number above 0";
  return false;
}

}  // namespace

bool AutoplaySettings::Read(AutoplaySettings& out, std::string& error) {
  double limit = 0;
  double stall = 0;
  double reach = 0;
  double age = 0;
  if (!Positive("autoplayTimeLimitSeconds", limit, error) || !Positive("autoplayStallSeconds", stall, error) ||
      !Positive("autoplayMeleeReach", reach, error) ||
      !Positive("autoplayAge", age, error)) {
    return false;
  }
  // A limit beyond any match's length is no limit; it is kept within what a float holds.
  constexpr double kLargest = static_cast<double>(std::numeric_limits<float>::max());
  out.timeLimitSeconds = static_cast<float>(std::min(limit, kLargest));
  out.stallSeconds = static_cast<float>(std::min(stall, kLargest));
  out.meleeReach = static_cast<float>(reach);
  out.age = static_cast<int>(age);
  return true;
}

}  // namespace game
