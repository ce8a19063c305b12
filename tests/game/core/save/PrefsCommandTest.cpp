// `game prefs`: one escaped key<TAB>value line per key, sorted, and no store made where there
// was none.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/store/PlayerPrefs.hpp"
#include "game/core/save/PrefsCommand.hpp"
#include "tests/game/core/save/SaveFixture.hpp"

namespace game {
namespace {

using engine::PlayerPrefs;

TEST(PrefsCommand, ListsEveryKeySortedOneLineEach) {
  savetest::TempDir dir;
  ASSERT_TRUE(PlayerPrefs::Open(dir.Path()));
  PlayerPrefs::SetString("Heroes Key", R"({"Items":[{"heroID":1,"locked":false,"level":1}]})");
  PlayerPrefs::SetInt("Coin Key", -25);
  PlayerPrefs::SetFloat("Volume", 0.7f);
  PlayerPrefs::SetString("Note", "two\tcolumns\nand a \\ line");
  PlayerPrefs::SetInt("Age", 13);
  PlayerPrefs::SetString("Empty", "");
  PlayerPrefs::Close();

  std::ostringstream out, err;
  EXPECT_EQ(RunPrefsCommand(dir.Path().string(), out, err), 0);
  EXPECT_EQ(out.str(),
            "Age\t13\n"
            "Coin Key\t-25\n"
            "Empty\t\n"
            "Heroes Key\t{\"Items\":[{\"heroID\":1,\"locked\":false,\"level\":1}]}\n"
            "Note\ttwo\\tcolumns\\nand a \\\\ line\n"
            "Volume\t0.7\n");
  EXPECT_EQ(err.str(), "");
}

TEST(PrefsCommand, AFolderWithoutASaveListsNothingAndStaysEmpty) {
  savetest::TempDir dir;
  const std::filesystem::path nowhere = dir.Path() / "never-played";
  std::ostringstream out, err;
  EXPECT_EQ(RunPrefsCommand(nowhere.string(), out, err), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("no saved progress"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

}  // namespace
}  // namespace game
