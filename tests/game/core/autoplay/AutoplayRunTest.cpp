// `game --headless --autoplay MODE` run as a player would run it: the built game as its own
// process, each run with a fresh saved progress. Every mode plays to a result and prints one
// well-formed line, the same line for the same seed; the wallet of the line is what the match
// paid; the time limit and the command line's mistakes are reported as they should be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/data/GameTables.hpp"
#include "tests/game/core/autoplay/AutoplayRun.hpp"

namespace {

using namespace autoplaytest;

// A settings file of one autoplay setting beside the game's own.
struct SettingsFile {
  SettingsFile(const char* key, double value) : dir("autoplay-settings") {
    std::ofstream(Path()) << "{\"" << key << "\": " << value << "}";
  }
  [[nodiscard]] std::string Path() const { return (dir.Path() / "settings.json").string(); }
  TempDir dir;
};

class AutoplayTables : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* assets = std::getenv("GAME_ASSETS_DIR");
    ASSERT_NE(assets, nullptr);
    std::string error;
    tables_ = std::make_unique<game::GameTables>();
    ASSERT_TRUE(tables_->Load(assets, error)) << error;
  }
  static void TearDownTestSuite() { tables_.reset(); }

  struct Pay {
    int coins = 0;
    int gems = 0;
  };
  // What a match of the line pays, by the designer tables: a win's panel, a survival loss's
  // panel (by the waves that came; nothing before the second), nothing else.
  static Pay Expected(const json& line) {
    const bool win = line.value("result", "") == "win";
    const std::string mode = line.value("mode", "");
    if (mode == "campaign" && win) {
      const auto& row = tables_->campaignData.campaignData.at(line.value("level", 0) - 1);
      return {row.coinReward, row.gemReward};
    }
    if ((mode == "tournament" || mode == "duel") && win) {
      const auto& row = tables_->tournamentData.tournamentData.at(line.value("round", 0) - 1);
      return {row.coinValue, row.gemValue};
    }
    if (mode == "survival") {
      const int wave =
          win ? static_cast<int>(tables_->survivalData.survivalData.size()) : line.value("wave", 0);
      if (!win && wave <= 1) return {};
      return {tables_->survivalData.survivalData.at(static_cast<std::size_t>(wave - 1)).reward, wave};
    }
    return {};
  }

  static inline std::unique_ptr<game::GameTables> tables_;
};

struct PlayCase {
  const char* name;
  std::vector<std::string> args;
  const char* mode;
  const char* matchKey;  // the member naming the match
};

void PrintTo(const PlayCase& c, std::ostream* os) {
  *os << c.name;
}

std::string SeedName(const ::testing::TestParamInfo<std::tuple<PlayCase, int>>& info) {
  return std::string(std::get<0>(info.param).name) + "_seed" + std::to_string(std::get<1>(info.param));
}

class AutoplayPlays : public AutoplayTables,
                      public ::testing::WithParamInterface<std::tuple<PlayCase, int>> {};

TEST_P(AutoplayPlays, ToAResultAndTheSameLineForTheSameSeed) {
  const auto& [play, seed] = GetParam();
  std::vector<std::string> args = play.args;
  args.insert(args.end(), {"--seed", std::to_string(seed)});
  const GameRun first = Autoplay(args);
  const json line = Line(first);
  ASSERT_FALSE(line.empty());

  std::vector<std::string> keys;
  for (const auto& member : line.items()) keys.push_back(member.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"mode", play.matchKey, "hero", "enemy", "ai", "standin", "result",
                                            "seconds", "frames", "coins", "gems", "limit", "stall"}));
  EXPECT_EQ(line.value("mode", ""), play.mode);
  const std::string result = line.value("result", "");
  EXPECT_TRUE(result == "win" || result == "lose") << first.out;
  EXPECT_EQ(line.value("limit", true), false);
  const long frames = line.value("frames", 0L);
  EXPECT_GT(frames, 0);
  // Game time of the match: a frame is 1/60 s, and a loss stops the clock for its last frames.
  EXPECT_NEAR(line.value("seconds", 0.0), static_cast<double>(frames) / 60, 3.0 / 60) << first.out;
  // A stall ends a run before its stretch grows past the setting.
  EXPECT_GE(line.value("stall", -1.0), 0.0);
  EXPECT_LT(line.value("stall", 100.0), 30.0);
  const Pay pay = Expected(line);
  EXPECT_EQ(line.value("coins", -1), pay.coins) << first.out;
  EXPECT_EQ(line.value("gems", -1), pay.gems) << first.out;

  EXPECT_EQ(Autoplay(args).out, first.out) << "the same seed on a fresh save";
}

const PlayCase kPlays[] = {
    {"Campaign", {"--autoplay", "campaign", "--level", "1"}, "campaign", "level"},
    {"Survival", {"--autoplay", "survival"}, "survival", "wave"},
    {"Tournament", {"--autoplay", "tournament"}, "tournament", "round"},
    {"Duel", {"--autoplay", "duel", "--hero", "1", "--enemy", "1", "--ai", "3"}, "duel", "round"},
};

INSTANTIATE_TEST_SUITE_P(Modes, AutoplayPlays,
                         ::testing::Combine(::testing::ValuesIn(kPlays), ::testing::Values(1, 2)), SeedName);

TEST_F(AutoplayTables, PhoneBuildPlaysWithTheJoystickToAResult) {
  const json line = Line(Autoplay({"--phone", "--autoplay", "campaign", "--seed", "1"}));
  EXPECT_EQ(line.value("level", 0), 1) << "the first level without --level";
  const std::string result = line.value("result", "");
  EXPECT_TRUE(result == "win" || result == "lose") << line.dump();
  EXPECT_EQ(line.value("coins", -1), Expected(line).coins);
}

TEST_F(AutoplayTables, TheTimeLimitEndsTheRunWithNoResult) {
  const SettingsFile settings("autoplayTimeLimitSeconds", 1.5);
  const json line = Line(Autoplay({"--settings", settings.Path(), "--autoplay", "survival", "--seed", "1"}));
  EXPECT_EQ(line.value("result", ""), "none");
  EXPECT_EQ(line.value("limit", false), true);
  EXPECT_EQ(line.value("frames", 0), 90);
  EXPECT_DOUBLE_EQ(line.value("seconds", 0.0), 1.5);
  // Cut short in its first wave, the run is paid as a quit in the middle of one: the first
  // wave's reward and one gem.
  EXPECT_EQ(line.value("coins", -1), tables_->survivalData.survivalData.at(0).reward);
  EXPECT_EQ(line.value("gems", -1), 1);
}

TEST_F(AutoplayTables, ATimeLimitBeyondAnyMatchLetsTheMatchEnd) {
  TempDir dir("autoplay-settings");
  const std::string settings = (dir.Path() / "endless.json").string();
  std::ofstream(settings) << R"({"autoplayTimeLimitSeconds": 1e30})";
  const json line = Line(Autoplay({"--settings", settings, "--autoplay", "campaign", "--seed", "1"}));
  EXPECT_EQ(line.value("limit", true), false) << line.dump();
  const std::string result = line.value("result", "");
  EXPECT_TRUE(result == "win" || result == "lose") << line.dump();
  EXPECT_GT(line.value("frames", 0), 0);
}

// Both heroes of a duel stand locked through its opening: nobody can act, no HP changes, and a
// stall setting shorter than the lock ends the run there.
TEST_F(AutoplayTables, AMatchWhereNobodyCanActEndsAsAStallAtTheSetting) {
  const SettingsFile settings("autoplayStallSeconds", 2);
  const json line = Line(Autoplay({"--settings", settings.Path(), "--autoplay", "duel", "--hero", "1", "--enemy",
                                   "1", "--ai", "5", "--seed", "1"}));
  EXPECT_EQ(line.value("result", ""), "stall") << line.dump();
  EXPECT_EQ(line.value("limit", true), false);
  EXPECT_NEAR(line.value("stall", 0.0), 2.0, 1.0 / 60) << line.dump();
  EXPECT_NEAR(line.value("seconds", 0.0), 2.0, 1.0 / 60) << line.dump();
  EXPECT_EQ(line.value("coins", -1), 0);
}

struct HeroCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const HeroCase& c, std::ostream* os) {
  *os << c.name;
}

class AutoplayHero : public AutoplayTables, public ::testing::WithParamInterface<HeroCase> {};

// The last hero of the list plays as itself, owned at the asked level.
TEST_P(AutoplayHero, PlaysTheAskedHeroOwnedAtItsLevel) {
  TempDir data("autoplay-data");
  std::vector<std::string> args = GetParam().args;
  args.insert(args.end(), {"--hero", "12", "--hero-level", "7", "--seed", "1"});
  const json line = Line(AutoplayIn(data, args));
  EXPECT_EQ(line.value("hero", 0), 12) << line.dump();
  EXPECT_EQ(line.value("standin", true), false) << line.dump();
  const std::string result = line.value("result", "");
  EXPECT_TRUE(result == "win" || result == "lose") << line.dump();

  const GameRun prefs = RunGame({"prefs", "--data-dir", data.Path().string()});
  EXPECT_NE(prefs.out.find("Hero ID Key\t12\n"), std::string::npos) << prefs.out;
  EXPECT_NE(prefs.out.find(R"({"heroID":12,"locked":false,"level":7})"), std::string::npos) << prefs.out;
}

const HeroCase kHeroModes[] = {
    {"Campaign", {"--autoplay", "campaign", "--level", "3"}},
    {"Survival", {"--autoplay", "survival"}},
    {"Tournament", {"--autoplay", "tournament"}},
    {"Duel", {"--autoplay", "duel", "--enemy", "1", "--ai", "2"}},
};

INSTANTIATE_TEST_SUITE_P(Modes, AutoplayHero, ::testing::ValuesIn(kHeroModes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutoplayTables, ADuelOfBuiltHeroesHasNoStandIn) {
  const json line = Line(Autoplay({"--autoplay", "duel", "--hero", "1", "--enemy", "1", "--ai", "1", "--seed", "3"}));
  EXPECT_EQ(line.value("standin", true), false) << line.dump();
  EXPECT_EQ(line.value("enemy", 0), 1);
  EXPECT_EQ(line.value("ai", 0), 1);
  EXPECT_EQ(line.value("round", 0), 1) << "behaviour level 1 plays on the first round's factors";
}

// After the final the champion shows; the next run presses its new-bracket control and plays the
// first round of the new bracket.
TEST_F(AutoplayTables, AfterAWonBracketTheNextRunStartsANewOne) {
  TempDir data("autoplay-data");
  std::vector<int> rounds;
  for (int run = 1; run <= 5; ++run) {
    const json line = Line(AutoplayIn(data, {"--autoplay", "tournament", "--seed", std::to_string(run)}));
    rounds.push_back(line.value("round", 0));
    if (run < 5) {
      ASSERT_EQ(line.value("result", ""), "win") << "a seed that loses a round: " << line.dump();
    }
  }
  EXPECT_EQ(rounds, (std::vector<int>{1, 2, 3, 4, 1}));
}

TEST(AutoplayHeroList, NamesTheBuiltHeroesWithTheirLevels) {
  TempDir data("autoplay-data");
  const GameRun run = RunGame({"--list-heroes", "--data-dir", data.Path().string()});
  const json line = Line(run);
  ASSERT_TRUE(line.contains("heroes") && line["heroes"].is_array()) << run.out;
  ASSERT_FALSE(line["heroes"].empty());
  EXPECT_EQ(line["heroes"][0].value("id", 0), 1) << "the archer is built";
  EXPECT_EQ(line["heroes"][0].value("name", ""), "Pellis");
  for (const auto& hero : line["heroes"]) {
    EXPECT_GE(hero.value("levels", 0), 1) << hero.dump();
    EXPECT_LE(hero.value("levels", 0), 5) << hero.dump();
  }
}

struct MistakeCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;  // a part of the message on stderr
};

void PrintTo(const MistakeCase& c, std::ostream* os) {
  *os << c.name;
}

class AutoplayMistakes : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(AutoplayMistakes, AreNamedOnStderrWithCode2) {
  TempDir data("autoplay-data");
  std::vector<std::string> args = GetParam().args;
  const bool namesFolder =
      std::any_of(args.begin(), args.end(), [](const std::string& a) { return a.starts_with("--data-dir"); });
  if (!namesFolder) args.insert(args.end(), {"--data-dir", data.Path().string()});
  const GameRun run = RunGame(args);
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}

const MistakeCase kMistakes[] = {
    {"UnknownMode", {"--headless", "--autoplay", "arena"}, "campaign, survival, tournament, duel or menus, not 'arena'"},
    {"NoHeadless", {"--autoplay", "campaign"}, "--autoplay goes with --headless"},
    {"LevelZero", {"--headless", "--autoplay", "campaign", "--level", "0"}, "from 1 to 50, not 0"},
    {"LevelPastTheCampaign",
     {"--headless", "--autoplay", "campaign", "--level", "51"},
     "from 1 to 50, not 51"},
    {"LevelNotANumber",
     {"--headless", "--autoplay", "campaign", "--level", "one"},
     "whole number, not 'one'"},
    {"LevelOfAnotherMode",
     {"--headless", "--autoplay", "survival", "--level", "2"},
     "--level goes with --autoplay"},
    {"LevelWithoutAutoplay", {"--headless", "--level", "2"}, "--level goes with --autoplay"},
    {"FrameCount", {"--headless", "--autoplay", "tournament", "--frames", "60"}, "--frames does not go with"},
    // Each of these once started a run that went wrong later (a date the save refuses, the save
    // in the current folder, phone mode switched on by a 0).
    {"TodayInYearZero",
     {"--headless", "--frames", "1", "--today", "0000-01-01"},
     "from year 1 to 9999, not '0000-01-01'"},
    {"EmptyDataFolder", {"--headless", "--frames", "1", "--data-dir="}, "--data-dir wants a folder"},
    {"EmptyDataFolderOfPrefs", {"prefs", "--data-dir", ""}, "--data-dir wants a folder"},
    {"SwitchGivenAValue",
     {"--headless", "--frames", "1", "--phone=0"},
     "--phone takes no value, not '--phone=0'"},
    {"DuelWithoutEnemy", {"--headless", "--autoplay", "duel", "--hero", "1", "--ai", "2"}, "--enemy is missing"},
    {"DuelWithoutLevel", {"--headless", "--autoplay", "duel", "--hero", "1", "--enemy", "1"}, "--ai is missing"},
    {"BehaviourLevelSix",
     {"--headless", "--autoplay", "duel", "--hero", "1", "--enemy", "1", "--ai", "6"},
     "--ai wants a behaviour level from 1 to 5, not 6"},
    {"HeroPastTheRoster", {"--headless", "--autoplay", "campaign", "--hero", "13"}, "hero id from 1 to 12, not 13"},
    {"HeroLevelZero",
     {"--headless", "--autoplay", "survival", "--hero", "1", "--hero-level", "0"},
     "hero level from 1 to 50, not 0"},
    {"HeroLevelWithoutHero", {"--headless", "--autoplay", "survival", "--hero-level", "2"}, "--hero-level goes with --hero"},
    {"EnemyOutsideADuel", {"--headless", "--autoplay", "campaign", "--enemy", "2"}, "--enemy goes with --autoplay duel"},
    {"HeroWithoutAutoplay", {"--headless", "--hero", "2"}, "--hero goes with --autoplay"},
    {"HeroOnTheMenusWalk",
     {"--headless", "--autoplay", "menus", "--hero", "2"},
     "--hero does not go with --autoplay menus"},
    {"LevelOnTheMenusWalk", {"--headless", "--autoplay", "menus", "--level", "3"}, "--level does not go with"},
    {"EnemyLevelNotANumber",
     {"--headless", "--autoplay", "duel", "--hero", "1", "--enemy", "1", "--ai", "1", "--enemy-level", "x"},
     "whole number, not 'x'"},
};

INSTANTIATE_TEST_SUITE_P(CommandLine, AutoplayMistakes, ::testing::ValuesIn(kMistakes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AutoplayHelp, ListsTheFlags) {
  const GameRun run = RunGame({"--help"});
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.out.find("--autoplay MODE"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("--level N"), std::string::npos) << run.out;
}

}  // namespace
