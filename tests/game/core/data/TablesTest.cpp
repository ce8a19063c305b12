// The designer tables: the shipped assets load and keep the promises the game's code relies on,
// broken assets stop the load with a message naming file, row and field, and the look-ups find
// the row the readers expect.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/core/data/GameReward.hpp"
#include "game/core/data/GameTables.hpp"

namespace fs = std::filesystem;
using nlohmann::json;

namespace game {
namespace {

// The folder comes from GAME_ASSETS_DIR when that is set. The fallback is relative, so without the
// variable the tests find the tables only when started from a folder that holds `assets`.
fs::path AssetsDir() {
  const char* dir = std::getenv("GAME_ASSETS_DIR");
  return dir != nullptr ? fs::path(dir) : fs::path("assets");
}

// The parser throws on malformed text and also on a file that could not be opened, as it then
// reads an empty input. Inside a test the exception ends that test as a failure.
json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in);
}

// Truncating drops the old content whole, so no tail of a longer file stays behind the new text.
// The stream closes on return, which puts the text on disk before the caller loads it.
void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::trunc);
  out << text;
}

// The tables are read once, at the first call, and shared by the later tests of the process. A
// failed load is reported in the test that happened to call first; the others get the same object
// with no report of their own. It is const because a change would leak between tests; a test that
// needs to write takes a copy.
const GameTables& Shipped() {
  static const GameTables tables = [] {
    GameTables loaded;
    std::string error;
    if (!loaded.Load(AssetsDir(), error)) ADD_FAILURE() << error;
    return loaded;
  }();
  return tables;
}

// ---------------------------------------------------------------------------------------------
// The shipped tables

TEST(ShippedTablesTest, LoadWithTheRowCountsTheGameIndexes) {
  GameTables tables;
  std::string error;
  ASSERT_TRUE(tables.Load(AssetsDir(), error)) << error;
  EXPECT_EQ(tables.heroData.heroData.size(), 12u);
  EXPECT_EQ(tables.itemData.itemData.size(), 13u);
  EXPECT_EQ(tables.campaignData.campaignData.size(), 50u);
  EXPECT_EQ(tables.survivalData.survivalData.size(), 30u);
  EXPECT_EQ(tables.tournamentData.tournamentData.size(), 4u);
  EXPECT_EQ(tables.dailyRewardData.dailyRewardData.size(), 30u);
  EXPECT_EQ(tables.firstTimeRewardData.firstTimeRewardData.size(), 7u);
  EXPECT_EQ(tables.onlineData.onlineData.size(), 4u);
  EXPECT_EQ(tables.randomRewardData.randomRewardData.size(), 21u);
  // A successful load leaves the message untouched, so a caller may reuse one string over several
  // loads.
  EXPECT_TRUE(error.empty());

  // The same asset is read once more on its own, through its path and the single-table loader, and
  // has to give the same 13 rows as the load of the whole set.
  ItemData items;
  ASSERT_TRUE(LoadTableFile(TablePath(AssetsDir(), ItemData::kAssetName), items, error)) << error;
  EXPECT_EQ(items.itemData.size(), 13u);
}

// The item table, the enumeration and the random reward agree on which item sits in which slot;
// the reward screens credit by slot, so a shuffled table would pay the wrong item.
TEST(ShippedTablesTest, ItemSlotsMatchTheRewardKindsOfTheSameName) {
  const GameTables& tables = Shipped();
  // The item rows of the random reward follow eight other rows, hence the offset: slot 0 is
  // checked against row 8 and slot 12 against row 20, the last of the 21. Rows added in front of
  // them would move the offset here as well.
  for (std::size_t slot = 0; slot < tables.itemData.itemData.size(); ++slot) {
    const GameReward kind = kItemRewards[slot];
    EXPECT_EQ(tables.itemData.itemData[slot].itemName, GameRewardName(kind)) << "slot " << slot;
    EXPECT_EQ(ItemSlotOf(kind), static_cast<int>(slot));
    EXPECT_EQ(tables.randomRewardData.randomRewardData[slot + 8].reward, kind) << "slot " << slot;
  }
  // Kinds that are no items have no slot. Their -1 must be tested for before it is used as an
  // index into the item table.
  for (GameReward none : {GameReward::Coin, GameReward::Gem, GameReward::Bomb, GameReward::MagicHand}) {
    EXPECT_EQ(ItemSlotOf(none), -1) << GameRewardName(none);
  }
}

// Each level is compared with the one before it, so two equal neighbours fail for damage and
// health. The loops start at index 1, and the messages add one because levels are counted from 1.
TEST(ShippedTablesTest, HeroesGrowWithEveryLevelAndUltimatesStandOut) {
  const GameTables& tables = Shipped();
  for (const HeroInfor& hero : tables.heroData.heroData) {
    for (std::size_t l = 1; l < hero.levels.size(); ++l) {
      EXPECT_GT(hero.levels[l].damage, hero.levels[l - 1].damage) << hero.heroName << " level " << l + 1;
      EXPECT_GT(hero.levels[l].health, hero.levels[l - 1].health) << hero.heroName << " level " << l + 1;
    }
    const std::vector<float>& rates = tables.skillData.Find(hero.heroID)->skillDamageRate;
    // Find gives null for a hero without a row. The loader refuses a set in which a hero has no
    // cooldowns, so the result is used here without a check.
    const std::vector<float>& cooldowns = tables.cooldownSkillData.Find(hero.heroID)->timeCooldown;
    // Index 3 is the ultimate. It has to beat each of the three ordinary skills strictly, in
    // damage rate and in cooldown; equality with a single one fails.
    for (std::size_t s = 0; s < 3; ++s) {
      EXPECT_GT(rates[3], rates[s]) << hero.heroName << " skill " << s + 1;
      EXPECT_GT(cooldowns[3], cooldowns[s]) << hero.heroName << " skill " << s + 1;
    }
  }
  // The two price lists run side by side and have the same length, so one index serves both. Coins
  // must rise at every step, while gems may stay level but not fall.
  const std::vector<int>& coins = tables.heroData.coinToUpgrade;
  const std::vector<int>& gems = tables.heroData.gemToUpgrade;
  for (std::size_t i = 1; i < coins.size(); ++i) {
    EXPECT_GT(coins[i], coins[i - 1]) << "level " << i + 1;
    EXPECT_GE(gems[i], gems[i - 1]) << "level " << i + 1;
  }
}

TEST(ShippedTablesTest, TheCampaignStartsGentlyAndAsksNoHeroForALevelItLacks) {
  // Behaviour levels each hero has; a type beyond them would leave the enemy standing idle.
  const int behaviours[12] = {5, 4, 2, 5, 4, 5, 5, 5, 5, 5, 5, 5};
  const std::vector<CampaignLevelInfor>& levels = Shipped().campaignData.campaignData;
  // EnemyList counts single enemies and not groups, so one group of three would already break the
  // limit of two. The factor has to stay below 1 and the behaviour level at 1 for each group of
  // the first two levels.
  for (std::size_t n = 0; n < 2; ++n) {
    EXPECT_LE(levels[n].EnemyList().size(), 2u) << "level " << n + 1;
    for (const CampaignInfor& group : levels[n].campaignInfor) {
      EXPECT_LT(group.factor, 1.0f) << "level " << n + 1;
      EXPECT_EQ(group.type, 1) << "level " << n + 1;
    }
  }
  int lastCoins = 0;
  for (std::size_t n = 0; n < levels.size(); ++n) {
    for (const CampaignInfor& group : levels[n].campaignInfor) {
      // Hero ids start at 1 and the array at 0. A group of hero 3 reads behaviours[2], which is 2,
      // so type 3 for that hero would fail. An id outside 1 to 12 would read past the array, but
      // the loader refuses it.
      EXPECT_LE(group.type, behaviours[group.heroID - 1]) << "level " << n + 1 << " hero " << group.heroID;
    }
    // Every fifth level stands outside the rising series: it is neither compared nor remembered.
    // Level 6 is therefore measured against level 4, and a level 5 that pays far more does not
    // make level 6 look like a step back.
    if ((n + 1) % 5 != 0) {
      EXPECT_GE(levels[n].coinReward, lastCoins) << "level " << n + 1;
      lastCoins = levels[n].coinReward;
    }
  }
}

// A lost survival run pays the row of the last wave reached, and the tournament gets harder each
// round; neither may ever step back.
TEST(ShippedTablesTest, SurvivalPaysMoreAndTournamentRoundsHitHarderTheFurtherTheyGo) {
  const GameTables& tables = Shipped();
  const std::vector<SurvivalInfo>& waves = tables.survivalData.survivalData;
  // The reward must grow with each wave, but the enemies' behaviour level may repeat, since it has
  // only five values for 30 waves.
  for (std::size_t w = 1; w < waves.size(); ++w) {
    EXPECT_GT(waves[w].reward, waves[w - 1].reward) << "wave " << w + 1;
    EXPECT_GE(waves[w].typeEnemy, waves[w - 1].typeEnemy) << "wave " << w + 1;
  }
  const std::vector<TournamentInformaton>& rounds = tables.tournamentData.tournamentData;
  for (std::size_t r = 1; r < rounds.size(); ++r) {
    EXPECT_GT(rounds[r].hp, rounds[r - 1].hp) << "round " << r;
    EXPECT_GT(rounds[r].damage, rounds[r - 1].damage) << "round " << r;
    EXPECT_GT(rounds[r].coinValue, rounds[r - 1].coinValue) << "round " << r;
  }
}

// The assets are the script's output; a hand edit or a changed parameter without a rerun shows up
// here.
TEST(ShippedTablesTest, AreWhatTheGeneratorWrites) {
  // A machine without python3 skips the test instead of failing it, because the comparison needs
  // the interpreter and says nothing about the assets without it.
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not available";
  // The script is looked for beside the assets folder. The `..` is folded in the text of the path
  // alone: `assets/../tools/tables/make_tables.py` becomes `tools/tables/make_tables.py`.
  const fs::path script = (AssetsDir() / ".." / "tools" / "tables" / "make_tables.py").lexically_normal();
  ASSERT_TRUE(fs::exists(script)) << script;
  // The quotes keep a path with spaces together as one argument for the shell.
  const std::string command =
      "python3 \"" + script.string() + "\" --check --out \"" + (AssetsDir() / "tables").string() + "\"";
  EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/tables/make_tables.py and commit its output";
}

// ---------------------------------------------------------------------------------------------
// Broken assets

struct BrokenCase {
  // It ends up in both the test's name and its temporary folder, so it has to be unique among the
  // cases and made of letters and digits.
  const char* name;
  // The file's name without `.json`, which the test adds.
  const char* asset;
  std::function<void(json&)> mutate;  // none: the file is deleted
  std::vector<std::string> expected;  // all of these appear in the message
  const char* rawText = nullptr;      // written instead of the JSON when set
};

// Every case breaks a private copy of the tables folder, so the shipped assets stay untouched and
// the cases do not depend on their order.
class BrokenTablesTest : public ::testing::TestWithParam<BrokenCase> {
 protected:
  void SetUp() override {
    // The process id and the case name keep test processes that run side by side out of each
    // other's folders. Ids come round again, so a folder left by a killed run is removed before
    // the copy; copy_file would fail on a file that already exists.
    const std::string name = "game_tables_" + std::to_string(::getpid()) + "_" + GetParam().name;
    dir_ = fs::temp_directory_path() / name;
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "tables");
    for (const fs::directory_entry& entry : fs::directory_iterator(AssetsDir() / "tables")) {
      fs::copy_file(entry.path(), dir_ / "tables" / entry.path().filename());
    }
  }
  // It runs after a failed assertion too, so a failing case leaves no folder behind.
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_P(BrokenTablesTest, StopsTheLoadNamingFileRowAndField) {
  const BrokenCase& c = GetParam();
  const fs::path file = dir_ / "tables" / (std::string(c.asset) + ".json");
  // The raw text has to be asked for first: those cases have no mutate function either, and the
  // next branch would delete their file.
  if (c.rawText != nullptr) {
    WriteText(file, c.rawText);
  } else if (!c.mutate) {
    fs::remove(file);
  } else {
    json document = ReadJson(file);
    c.mutate(document);
    WriteText(file, document.dump(2));
  }

  // The load goes into a filled copy of the good tables, so that the checks at the end can tell
  // whether a refused load changed anything.
  GameTables tables = Shipped();
  std::string error;
  engine::Log::StartCapture();
  const bool loaded = tables.Load(dir_, error);
  // The capture ends before the first assertion. ASSERT_FALSE leaves the test on failure, and a
  // capture still running would carry over into the next test.
  const std::string logged = engine::Log::StopCapture();

  ASSERT_FALSE(loaded);
  // The parts are searched one by one, so the wording between them may change while file, field
  // and reason must remain.
  for (const std::string& part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << error;
  EXPECT_NE(logged.find(error), std::string::npos) << logged;
  // The tables loaded before stay as they were.
  EXPECT_EQ(tables.heroData.heroData.size(), 12u);
  // In cases such as ElevenHeroes and TwelveItems a load that wrote straight into the object would
  // leave 11 or 12 rows here.
  EXPECT_EQ(tables.itemData.itemData.size(), 13u);
}

// Returns a reference into the document, so an erase or an assignment on it changes the text
// written to the file. Rows count from 0: row 4 is the hero with id 5.
json& Hero(json& d, int row) {
  return d["heroData"][row];
}

// Each case makes one change and leaves the other assets good, so the message can only come from
// that change. Paths in the messages count rows from 0, while hero ids count from 1: erasing
// cooldown row 6 is reported as no row for hero 7. Erasing entry 49 of a level list takes the last
// of 50 and leaves 49. A case with neither a function nor raw text is the missing file.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTablesTest,
    ::testing::Values(
        BrokenCase{"MissingField",
                   "HeroData",
                   [](json& d) { Hero(d, 4)["levels"][10].erase("health"); },
                   {"HeroData.json", "heroData[4].levels[10].health", "missing"}},
        BrokenCase{"MissingList",
                   "OnlineData",
                   [](json& d) { d.erase("onlineData"); },
                   {"OnlineData.json", "onlineData", "missing"}},
        BrokenCase{"UnknownField",
                   "TournamentData",
                   [](json& d) { d["tournamentData"][0]["bonus"] = 1; },
                   {"TournamentData.json", "tournamentData[0].bonus"}},
        BrokenCase{"StringForInteger",
                   "ItemData",
                   [](json& d) { d["itemData"][2]["coin"] = "cheap"; },
                   {"ItemData.json", "itemData[2].coin", "expected an integer, found a string"}},
        BrokenCase{"FractionForInteger",
                   "SurvivalData",
                   [](json& d) { d["survivalData"][3]["number"] = 2.5; },
                   {"SurvivalData.json", "survivalData[3].number", "integer"}},
        BrokenCase{"HeroId13",
                   "HeroData",
                   [](json& d) { Hero(d, 11)["heroID"] = 13; },
                   {"HeroData.json", "heroData[11].heroID", "13", "1 to 12"}},
        BrokenCase{"CampaignEnemyId13",
                   "CampaignData",
                   [](json& d) { d["campaignData"][7]["campaignInfor"][0]["heroID"] = 13; },
                   {"CampaignData.json", "campaignData[7].campaignInfor[0].heroID", "1 to 12"}},
        BrokenCase{"SkillHeroId0",
                   "SkillData",
                   [](json& d) { d["heros"][3]["heroID"] = 0; },
                   {"SkillData.json", "heros[3].heroID", "1 to 12"}},
        BrokenCase{"FirstRowCarriesHero3",
                   "HeroData",
                   [](json& d) { Hero(d, 0)["heroID"] = 3; },
                   {"HeroData.json", "heroData[0].heroID", "is 3, expected 1"}},
        BrokenCase{"LevelListOf49",
                   "HeroData",
                   [](json& d) { Hero(d, 2)["levels"].erase(49); },
                   {"HeroData.json", "heroData[2].levels", "has 49 entries, expected 50"}},
        BrokenCase{"CoinPricesOf48",
                   "HeroData",
                   [](json& d) { d["coinToUpgrade"].erase(0); },
                   {"HeroData.json", "coinToUpgrade", "has 48 entries, expected 49"}},
        BrokenCase{"TwelveItems",
                   "ItemData",
                   [](json& d) { d["itemData"].erase(12); },
                   {"ItemData.json", "itemData", "has 12 rows, expected 13"}},
        BrokenCase{"FiveRounds",
                   "TournamentData",
                   [](json& d) { d["tournamentData"].push_back(d["tournamentData"][3]); },
                   {"TournamentData.json", "tournamentData", "has 5 rows, expected 4"}},
        BrokenCase{"LevelWithoutEnemies",
                   "CampaignData",
                   [](json& d) { d["campaignData"][3]["campaignInfor"] = json::array(); },
                   {"CampaignData.json", "campaignData[3].campaignInfor", "no enemy group"}},
        BrokenCase{"BehaviourType6",
                   "SurvivalData",
                   [](json& d) { d["survivalData"][29]["typeEnemy"] = 6; },
                   {"SurvivalData.json", "survivalData[29].typeEnemy", "1 to 5"}},
        BrokenCase{"UnknownRewardKind",
                   "QuestData",
                   [](json& d) { d["questData"][2]["GameReward"] = 17; },
                   {"QuestData.json", "questData[2].GameReward", "17"}},
        BrokenCase{"BombInTheCalendar",
                   "DailyRewardData",
                   [](json& d) { d["dailyRewardData"][1]["GameReward"] = 10; },
                   {"DailyRewardData.json", "dailyRewardData[1].GameReward", "Bomb"}},
        BrokenCase{"RandomItemRowOfAnotherSlot",
                   "RandomRewardData",
                   [](json& d) { d["randomRewardData"][10]["reward"] = 16; },
                   {"RandomRewardData.json", "randomRewardData[10].reward", "Flashhh", "BloodScent"}},
        BrokenCase{"QuestCountedByClaimsMissing",
                   "QuestData",
                   [](json& d) { d["questData"].erase(9); },
                   {"QuestData.json", "questData", "at least 10"}},
        BrokenCase{"ThreeSkillRates",
                   "SkillData",
                   [](json& d) { d["heros"][5]["skillDamageRate"].erase(3); },
                   {"SkillData.json", "heros[5].skillDamageRate", "has 3 entries, expected 4"}},
        BrokenCase{"HeroWithoutCooldowns",
                   "CooldownData",
                   [](json& d) { d["cooldownData"].erase(6); },
                   {"CooldownData.json", "cooldownData", "no row for hero 7"}},
        BrokenCase{"ElevenHeroes",
                   "HeroData",
                   [](json& d) { d["heroData"].erase(11); },
                   {"HeroData.json", "heroData", "has 11 rows, expected 12"}},
        BrokenCase{
            "NotJson", "AchievementData", nullptr, {"AchievementData.json", "not valid JSON"}, "{\"a\":"},
        // A number past a double's range is refused by the parser with an error of its own kind.
        BrokenCase{"NumberTooLarge",
                   "TournamentData",
                   nullptr,
                   {"TournamentData.json", "not valid JSON"},
                   R"({"tournamentData": [{"round": 1, "damage": 1e400}]})"},
        BrokenCase{"MissingFile", "SurvivalData", nullptr, {"SurvivalData.json", "cannot be opened"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Single tables from text, and the look-ups

json HeroRow(int id, const std::string& name) {
  // A full list of 50 levels, as the loader takes no other length. Damage and health follow from
  // the level, so a test can work out any entry: level 1 has 11 and 110, level 50 has 60 and 600.
  json levels = json::array();
  for (int l = 1; l <= 50; ++l) levels.push_back({{"damage", 10 + l}, {"health", 100 + 10 * l}});
  return {{"heroID", id}, {"heroName", name}, {"gemBuy", 5 * id}, {"coinBuy", 100 * id}, {"levels", levels}};
}

// There is one price for each step between 50 levels, so 49 in all, running from `first` to `first
// + 48`.
json Prices(int first) {
  json prices = json::array();
  for (int i = 0; i < 49; ++i) prices.push_back(first + i);
  return prices;
}

TEST(TableTextTest, AThreeHeroTableLoadsFromText) {
  // Three heroes are enough here. The demand for 12 rows belongs to the load of the whole set,
  // while the single-table loader still checks the lengths of the lists.
  const json document = {{"heroData", {HeroRow(1, "Ana"), HeroRow(2, "Bo"), HeroRow(3, "Cy")}},
                         {"coinToUpgrade", Prices(100)},
                         {"gemToUpgrade", Prices(2)}};
  HeroData table;
  std::string error;
  ASSERT_TRUE(LoadTable(document.dump(), table, error)) << error;
  ASSERT_EQ(table.heroData.size(), 3u);
  ASSERT_NE(table.Find(3), nullptr);
  EXPECT_EQ(table.Find(3)->heroName, "Cy");
  // Index 49 is level 50: 100 + 10 * 50 = 600. The last coin price below is likewise 100 + 48 =
  // 148.
  EXPECT_EQ(table.Find(3)->levels[49].health, 600);
  EXPECT_EQ(table.coinToUpgrade[48], 148);
  EXPECT_EQ(table.Find(4), nullptr);
}

TEST(TableTextTest, ABrokenTextLeavesTheTableAsItWas) {
  HeroData table;
  // The lone 7 could not pass the loader's own length check, so finding it again afterwards proves
  // that the old content was kept.
  table.coinToUpgrade = {7};
  std::string error;
  engine::Log::StartCapture();
  EXPECT_FALSE(LoadTable(R"({"heroData": [], "coinToUpgrade": [], "gemToUpgrade": []})", table, error));
  (void)engine::Log::StopCapture();
  // The message names HeroData.json although the text came from no file; the name belongs to the
  // table's type.
  EXPECT_NE(error.find("HeroData.json: heroData"), std::string::npos) << error;
  EXPECT_EQ(table.coinToUpgrade, std::vector<int>{7});
}

// The single-table loader accepts two rows of one hero, and the look-up then settles on the
// earlier one. The doubled rows carry different values, so an answer from the second row would
// show.
TEST(TableLookupTest, PerHeroTablesYieldTheFirstRowOfAHero) {
  std::string error;
  SkillData skills;
  ASSERT_TRUE(LoadTable(R"({"heros": [
      {"heroID": 2, "skillDamageRate": [1, 1, 1, 2]},
      {"heroID": 2, "skillDamageRate": [9, 9, 9, 9]},
      {"heroID": 4, "skillDamageRate": [1.5, 1.5, 1.5, 3]}]})",
                        skills, error))
      << error;
  ASSERT_NE(skills.Find(2), nullptr);
  // The numbers in these texts, such as 2, 1.5 and 2.25, are exact in binary, so comparing floats
  // for equality holds.
  EXPECT_EQ(skills.Find(2)->skillDamageRate[3], 2.0f);
  EXPECT_EQ(skills.Find(4)->skillDamageRate[0], 1.5f);
  EXPECT_EQ(skills.Find(3), nullptr);

  CooldownData cooldowns;
  ASSERT_TRUE(LoadTable(R"({"cooldownData": [
      {"heroID": 7, "timeCooldown": [2.25, 5, 6, 12]},
      {"heroID": 7, "timeCooldown": [0, 0, 0, 0]}]})",
                        cooldowns, error))
      << error;
  EXPECT_EQ(cooldowns.Find(7)->timeCooldown[0], 2.25f);
  EXPECT_EQ(cooldowns.Find(1), nullptr);

  SkillImageData images;
  ASSERT_TRUE(LoadTable(R"({"skillImageData": [
      {"heroID": 5, "images": ["a", "b", "c", "d", "e"], "skillName": ["first", "2", "3", "4"],
       "skillDescription": ["x", "y", "z", "w"]},
      {"heroID": 5, "images": ["f", "g", "h", "i", "j"], "skillName": ["second", "2", "3", "4"],
       "skillDescription": ["x", "y", "z", "w"]}]})",
                        images, error))
      << error;
  EXPECT_EQ(images.Find(5)->skillName[0], "first");
  EXPECT_EQ(images.Find(6), nullptr);
}

TEST(CampaignEnemyListTest, ExpandsGroupsInOrderAndIsEmptyWithoutGroups) {
  EXPECT_TRUE(CampaignLevelInfor{}.EnemyList().empty());

  CampaignLevelInfor level;
  // The members are hero id, number of enemies, factor and behaviour level. The first group stands
  // for two enemies of hero 3 at factor 1.5 and level 2, the second for a single one of hero 5.
  level.campaignInfor = {{3, 2, 1.5f, 2}, {5, 1, 0.75f, 4}};
  const std::vector<EnemyCampaign> enemies = level.EnemyList();
  ASSERT_EQ(enemies.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(enemies[i].id, 3);
    EXPECT_EQ(enemies[i].type, 2);
    EXPECT_EQ(enemies[i].factor, 1.5f);
  }
  // The second group starts only after both enemies of the first, at index 2.
  EXPECT_EQ(enemies[2].id, 5);
  EXPECT_EQ(enemies[2].type, 4);
  EXPECT_EQ(enemies[2].factor, 0.75f);
}

}  // namespace
}  // namespace game
