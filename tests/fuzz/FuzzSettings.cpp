// The settings file from any bytes: a file that is not a JSON object is refused and leaves the
// settings as they were; whatever loads, every read of a setting gives a value of its type.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/Settings.hpp"
#include "game/core/autoplay/AutoplaySettings.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

namespace {

constexpr const char* kKeys[] = {"adUnitRewarded", "videoSeconds", "adFailToLoad", "autoplayTimeLimitSeconds",
                                 "autoplayStallSeconds", "autoplayAge", "autoplayMenusItems", "spreadsheetHost"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::Settings;
  const auto file = fuzzsupport::ScratchDirectory() / "settings.json";
  fuzzsupport::WriteFile(file, fuzzsupport::Text(data, size));
  Settings::Clear();
  Settings::SetString("before", "kept");
  const bool loaded = Settings::Load(file);
  // A refused file changes nothing.
  if (!loaded && Settings::GetString("before") != "kept") std::abort();
  for (const char* key : kKeys) {
    (void)Settings::Has(key);
    (void)Settings::GetString(key, "x");
    (void)Settings::GetInt(key, 1);
    (void)Settings::GetDouble(key, 1.0);
    (void)Settings::GetBool(key, true);
  }
  game::AutoplaySettings autoplay;
  std::string error;
  if (game::AutoplaySettings::Read(autoplay, error) &&
      (autoplay.timeLimitSeconds <= 0 || autoplay.stallSeconds <= 0 || autoplay.meleeReach <= 0 ||
       autoplay.menusLevels < 0 || autoplay.menusItems < 0 || !(autoplay.menusOnlineWaitSeconds >= 0))) {
    std::abort();
  }
  // An override on top of it, from the same bytes.
  (void)Settings::Override(file);
  return 0;
}
