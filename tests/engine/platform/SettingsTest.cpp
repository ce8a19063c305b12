// Settings: the shipped file, overriding with a second file, and files a designer got wrong.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/platform/Settings.hpp"
#include "tests/engine/audio/TestSounds.hpp"

namespace enginetest {
namespace {

using engine::Log;
using engine::Settings;

// Checks how JSON files become the process-wide settings and what remains when a file is wrong.
// Tests write small files into a temporary directory, pass them to Load, which replaces
// everything, or to Override, which merges key by key, and read the values back. The getters take
// a default, so a test picks one that differs from the file's value to tell the two apart.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Settings::Clear(); }
  void TearDown() override { Settings::Clear(); }

  std::filesystem::path Write(const std::string& name, const std::string& text) {
    const auto file = dir.path / name;
    // Binary mode keeps the byte positions that the parser reports. The temporary stream closes at
    // the end of the statement, so the file is complete when its path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  TempDir dir{"settings"};
};

TEST_F(SettingsTest, ShippedFileHasEverySetting) {
  const char* assets = std::getenv("GAME_ASSETS_DIR");
  // Stops the test here, since a path cannot be built from a null pointer.
  ASSERT_NE(assets, nullptr);
  ASSERT_TRUE(Settings::Load(std::filesystem::path(assets) / "settings.json"));
  for (const char* key : {"adUnitRewarded", "adUnitInterstitial", "applicationId", "developerId",
                          "storeAddress", "shareText", "secondNetworkGameId"}) {
    EXPECT_NE(Settings::GetString(key), "") << key;
  }
  EXPECT_EQ(Settings::GetString("storeAddress").rfind("https://", 0), 0u);
  // The default is true, so a false can only come from the file; a missing key would fail the
  // check.
  EXPECT_FALSE(Settings::GetBool("adFailToLoad", true));
  EXPECT_GT(Settings::GetInt("videoSeconds"), 0);
}

TEST_F(SettingsTest, OverrideChangesOnlyWhatItNames) {
  ASSERT_TRUE(Settings::Load(
      Write("base.json", R"({"shareText": "base", "videoSeconds": 5, "adFailToLoad": false})")));
  ASSERT_TRUE(Settings::Override(Write("mine.json", R"({"adFailToLoad": true, "extra": "x"})")));
  EXPECT_EQ(Settings::GetString("shareText"), "base");
  EXPECT_EQ(Settings::GetInt("videoSeconds"), 5);
  EXPECT_TRUE(Settings::GetBool("adFailToLoad"));
  EXPECT_EQ(Settings::GetString("extra"), "x");
  // Load, unlike Override, starts over.
  ASSERT_TRUE(Settings::Load(Write("other.json", R"({"videoSeconds": 2})")));
  EXPECT_FALSE(Settings::Has("shareText"));
  EXPECT_EQ(Settings::GetInt("videoSeconds"), 2);
}

TEST_F(SettingsTest, BadFilesAreReportedAndChangeNothing) {
  ASSERT_TRUE(Settings::Load(Write("good.json", R"({"shareText": "kept"})")));
  struct Case {
    const char* file;
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      // Bytes count from 1: the stray second comma is byte 9, the end of the cut text byte 20.
      {"comma.json", R"({"a": 1,, "b": 2})", "at byte 9:"},
      {"cut.json", R"({"shareText": "lost)", "at byte 20:"},
      {"list.json", R"(["shareText", "lost"])", "must hold a JSON object"},
      // The parser refuses a number past a double's range with an error of another kind.
      {"huge.json", R"({"shareText": "lost", "videoSeconds": 1e400})", "cannot be read"},
      {"absent.json", "", "cannot read"},
  };
  for (const Case& c : cases) {
    const auto file = dir.path / c.file;
    // The case with empty text is not written, so its file does not exist.
    if (!c.text.empty()) Write(c.file, c.text);
    Log::StartCapture();
    EXPECT_FALSE(Settings::Load(file)) << c.file;
    // Both ways of reading must reject the file before touching the current values, or "kept"
    // would be lost.
    EXPECT_FALSE(Settings::Override(file)) << c.file;
    const std::string log = Log::StopCapture();
    EXPECT_NE(log.find(file.string()), std::string::npos) << log;
    EXPECT_NE(log.find(c.expected), std::string::npos) << log;
    EXPECT_EQ(Settings::GetString("shareText"), "kept") << c.file;
  }
}

TEST_F(SettingsTest, WrongTypeGivesTheDefaultAndOneWarning) {
  // Each value misses its getter's type: text for a number, a number for a bool, a number for
  // text, a number beyond a 32-bit int's 2147483647, and a fraction for an int.
  const auto file = Write("types.json", R"({"videoSeconds": "five", "adFailToLoad": 1, "shareText": 3,
                                            "big": 99999999999, "half": 2.5})");
  ASSERT_TRUE(Settings::Load(file));
  Log::StartCapture();
  EXPECT_EQ(Settings::GetInt("videoSeconds", 5), 5);
  // Asking again must give the default again without a second warning.
  EXPECT_EQ(Settings::GetInt("videoSeconds", 5), 5);
  EXPECT_FALSE(Settings::GetBool("adFailToLoad", false));
  EXPECT_EQ(Settings::GetString("shareText", "fallback"), "fallback");
  EXPECT_EQ(Settings::GetInt("big", 7), 7);
  EXPECT_EQ(Settings::GetInt("half", 7), 7);
  // The same 2.5 is valid as a double, so this read adds no warning.
  EXPECT_DOUBLE_EQ(Settings::GetDouble("half"), 2.5);
  // A missing key gives the default silently.
  EXPECT_EQ(Settings::GetInt("missing", 4), 4);
  const std::string log = Log::StopCapture();
  std::size_t warnings = 0;
  // Each warning names the file once, so counting the name counts warnings: videoSeconds,
  // adFailToLoad, shareText, big and half make five.
  for (auto at = log.find("types.json"); at != std::string::npos; at = log.find("types.json", at + 1))
    ++warnings;
  EXPECT_EQ(warnings, 5u) << log;
}

}  // namespace
}  // namespace enginetest
