// The saved progress: the exact first-run save and the order it is written in, loading, the daily
// reset in either direction, lists assigned back whole, the single instance, and starts on a
// damaged save, each of which must come up, repair the key, log it and then load cleanly.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/core/Log.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "game/core/data/TableLimits.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/save/SaveEncoding.hpp"
#include "tests/game/core/save/SaveFixture.hpp"

namespace game {
namespace {

using engine::Date;
using engine::Log;
using engine::PlayerPrefs;
using savetest::SaveFixture;
using savetest::StoreContents;
using Keys = std::vector<std::string>;

// Runs the manager's start on a small store and checks the outcome from several sides: the
// getters, the store's whole content as "kind:value" strings, the keys written in order, and the
// captured log. Most tests go through Start(), after which writes holds the keys of that latest
// start alone, so an empty list after a repeated start means it only loaded. The two parameterised
// suites first make a good save, then move the date or damage a key, and start again. The text
// constants below are both the expected first-run lists and the expected result of several
// repairs, so a change in the saved format or in the small tables shows up in both groups.
const char* const kThreeHeroes =
    R"({"Items":[{"heroID":1,"locked":false,"level":1},{"heroID":2,"locked":true,"level":0},)"
    R"({"heroID":3,"locked":true,"level":0}]})";
// One entry per item row, ids 0 and 1, with nothing in stock. The texts are compared character by
// character, so the order of the fields and the absence of spaces are part of the format.
const char* const kTwoItems = R"({"Items":[{"itemID":0,"number":0},{"itemID":1,"number":0}]})";
// The ids 10 and 11 come from the quest rows and are not positions in the list. Repairs match
// entries to rows by these ids.
const char* const kTwoQuests =
    R"({"Items":[{"id":10,"value":0,"isClaimed":false},{"id":11,"value":0,"isClaimed":false}]})";
// Three rows with ids 20 to 22, kept apart from the quest ids so that a list saved under the wrong
// key would not match.
const char* const kThreeAchievements =
    R"({"Items":[{"id":20,"value":0,"isClaimed":false},{"id":21,"value":0,"isClaimed":false},)"
    R"({"id":22,"value":0,"isClaimed":false}]})";
// A list without entries is still an object with an empty Items array. A bare [] counts as
// unreadable, as the GarbageArmorList case shows.
const char* const kEmpty = R"({"Items":[]})";

// ---------------------------------------------------------------------------------------------
// The first run

using FirstRun = SaveFixture;

// Compares the complete store with a literal map, then checks that the fields in memory hold the
// same values as the keys just written.
TEST_F(FirstRun, WritesExactlyTheFirstRunSave) {
  GameManager& gm = Start();
  // The prefix gives the kind a key is stored as, so a number saved as text would fail even with
  // the same digits. Dates are saved as day, month, year and the countdown as hours, minutes,
  // seconds: [10,5,2024] is 10 May 2024 and [0,5,0] is five minutes.
  const std::map<std::string, std::string> expected{
      {"FirstPlay", "int:0"},
      {"Heroes Key", std::string("text:") + kThreeHeroes},
      {"Weapon Key", std::string("text:") + kEmpty},
      {"Armors Key", std::string("text:") + kEmpty},
      {"Item Key", std::string("text:") + kTwoItems},
      {"Quest Key", std::string("text:") + kTwoQuests},
      {"Achievement Key", std::string("text:") + kThreeAchievements},
      {"Round 1 Tournament Key", std::string("text:") + kEmpty},
      {"Round 2 Tournament Key", std::string("text:") + kEmpty},
      {"Round 3 Tournament Key", std::string("text:") + kEmpty},
      {"Round 4 Tournament Key", std::string("text:") + kEmpty},
      {"Round Key", "int:0"},
      {"Random Reward Key", "int:0"},
      {"Time Quest Key", R"(text:{"Items":[10,5,2024]})"},
      {"Last Daily GameReward Key", R"(text:{"Items":[2,9,2019]})"},
      {"Time Last 7 Days GameReward Key", R"(text:{"Items":[2,9,2019]})"},
      {"Count Online Key", R"(text:{"Items":[0,5,0]})"},
      {"Online GameReward Key", "int:0"},
      {"Item ID Key", "int:-1"},
      {"Hero ID Key", "int:1"},
      {"Coin Key", "int:0"},
      {"Gem Key", "int:0"},
      {"Campaign Key", "int:0"},
      {"Daily GameReward Key", "int:0"},
      {"First Time GameReward Key", "int:0"},
  };
  // The maps are compared whole, so a key too many fails just as a missing one does. A newly saved
  // key has to be added to the map above.
  EXPECT_EQ(StoreContents(), expected);
  EXPECT_EQ(GameManager::ins, &gm);
  EXPECT_EQ(gm.HeroID(), 1);
  // -1 stands for no item equipped. 0 could not, because it is the id of the first item.
  EXPECT_EQ(gm.ItemID(), -1);
  EXPECT_EQ(gm.CountOnline(), TimeSpan::FromParts(0, 5, 0));
  EXPECT_EQ(gm.TimeResetQuest(), kToday);
  ASSERT_EQ(gm.Heroes().size(), 3u);
  // The first hero starts owned at level 1, which matches the selected hero id of 1. A selected
  // hero that is not owned would be repaired on the next start.
  EXPECT_EQ(gm.Heroes()[0], (Hero{1, false, 1}));
}

// Checks the sequence of writes, which the map comparison cannot see: that one shows only the last
// value of each key.
TEST_F(FirstRun, WritesInTheFirstRunOrder) {
  Start();
  // There are 35 writes for 25 keys. Each of the four table lists is written once before its rows
  // and then again for each row: with three heroes "Heroes Key" occurs 1 + 3 = 4 times, with two
  // items "Item Key" occurs 1 + 2 = 3 times. Changing the number of rows in the small tables
  // changes this list.
  const Keys expected{
      "FirstPlay", "Online GameReward Key", "Time Quest Key", "Last Daily GameReward Key", "Heroes Key",
      "Weapon Key", "Armors Key", "Item Key", "Quest Key", "Count Online Key", "Achievement Key",
      "Time Last 7 Days GameReward Key", "Random Reward Key",
      // one assignment per appended row
      "Achievement Key", "Achievement Key", "Achievement Key", "Heroes Key", "Heroes Key", "Heroes Key",
      "Round 1 Tournament Key", "Round 2 Tournament Key", "Round 3 Tournament Key", "Round 4 Tournament Key",
      "Round Key", "Item Key", "Item Key", "Quest Key", "Quest Key",
      "Item ID Key", "Campaign Key", "Hero ID Key", "Coin Key", "Gem Key", "Daily GameReward Key",
      "First Time GameReward Key"};
  EXPECT_EQ(writes, expected);
}

// Covers tables with a single hero row and no items, quests or achievements, where no row is
// appended to three of the lists.
TEST_F(FirstRun, EmptyTablesLeaveEmptyLists) {
  // The tables have to be replaced before Start(), since the start builds its lists from them.
  tables = savetest::MakeTables(1, 0, 0, 0);
  GameManager& gm = Start();
  // With no rows to append, the write made before the rows is the only one for this key. It must
  // therefore already hold a valid empty list, or the next start would find the key missing or
  // unreadable.
  EXPECT_EQ(PlayerPrefs::GetString("Item Key"), kEmpty);
  EXPECT_EQ(PlayerPrefs::GetString("Quest Key"), kEmpty);
  EXPECT_EQ(PlayerPrefs::GetString("Achievement Key"), kEmpty);
  EXPECT_EQ(PlayerPrefs::GetString("Heroes Key"), R"({"Items":[{"heroID":1,"locked":false,"level":1}]})");
  EXPECT_TRUE(gm.Items().empty());
  // Having no items at all is no special case for the equipped id: it is -1 here as it is with a
  // full item list.
  EXPECT_EQ(gm.ItemID(), -1);
}

// The name of the key that marks a save as begun is a constructor argument. The test passes
// another name and checks that this key, and not the default "FirstPlay", is written and later
// found.
TEST_F(FirstRun, TheMarkerKeyIsTheDesignersName) {
  engine::GameObject* object = engine::GameObject::Create("GameManager");
  GameManager* gm = object->AddComponent<GameManager>("Saved Once");
  // The manager is built by hand because the marker name has to be given when the component is
  // added. The tables must be set before OnStart(), which otherwise logs that there are none and
  // leaves the lists empty.
  gm->SetTables(&tables);
  gm->OnStart();
  EXPECT_TRUE(PlayerPrefs::HasKey("Saved Once"));
  // If the default name were written as well, a manager using the default would take this save for
  // its own.
  EXPECT_FALSE(PlayerPrefs::HasKey("FirstPlay"));
  EXPECT_EQ(gm->FirstPlay, "Saved Once");

  // The next start finds that marker and loads.
  engine::GameObject::Destroy(object);
  // The step lets the engine finish with the destroyed object before the next manager is added, so
  // that the second start is not run beside a live first manager.
  engine_->Step();
  GameManager* next = engine::GameObject::Create("GameManager")->AddComponent<GameManager>("Saved Once");
  next->SetTables(&tables);
  // The observer is attached before OnStart() so that not even the first write escapes it. Nothing
  // was recorded during the first start of this test, so an entry found below can come only from
  // this one.
  next->SetWriteObserver([this](std::string_view key) { writes.emplace_back(key); });
  next->OnStart();
  // No write at all means the start took the loading path. A first run would have written the
  // marker and every list again.
  EXPECT_TRUE(writes.empty());
}

// ---------------------------------------------------------------------------------------------
// Later starts

using LaterStart = SaveFixture;

// Each key into its own field: distinct values show a swapped key at once.
TEST_F(LaterStart, LoadsEveryKeyIntoItsPropertyAndWritesNothing) {
  // The first start lays down a complete save. Only some of its keys are overwritten below, and
  // those left alone keep valid first-run values, so no repair is triggered by a gap.
  Start();
  // Pairs each number key with the getter that must return it. The entries are matched to the
  // values below by position, so a new key needs its value inserted at the same index.
  const std::vector<std::pair<const char*, std::function<int(const GameManager&)>>> ints{
      {"Online GameReward Key", [](const GameManager& g) { return g.OnlineReward(); }},
      {"Hero ID Key", [](const GameManager& g) { return g.HeroID(); }},
      {"Gem Key", [](const GameManager& g) { return g.Gem(); }},
      {"Coin Key", [](const GameManager& g) { return g.Coin(); }},
      {"Campaign Key", [](const GameManager& g) { return g.LevelCampaign(); }},
      {"Item ID Key", [](const GameManager& g) { return g.ItemID(); }},
      {"Daily GameReward Key", [](const GameManager& g) { return g.DailyReward(); }},
      {"First Time GameReward Key", [](const GameManager& g) { return g.FirstTimeReward(); }},
      {"Round Key", [](const GameManager& g) { return g.RoundTounament(); }},
      {"Random Reward Key", [](const GameManager& g) { return g.RandomReward(); }},
  };
  // Values that stay inside every index check: hero 2 of 3, item 1 of 2.
  const std::vector<int> values{3, 2, 40, 1234, 17, 1, 29, 6, 2, 4};
  // Each number also stays inside the range its own key is held to: online reward 3 within 0 to 4,
  // campaign 17 within 0 to 50, daily reward 29 within 0 to 30, first-week reward 6 within 0 to 7.
  // A number outside would be repaired, and the test would then see writes.
  for (std::size_t i = 0; i < ints.size(); ++i) PlayerPrefs::SetInt(ints[i].first, values[i]);
  // Hero 2 is unlocked here because "Hero ID Key" selects it. Were it locked, the start would
  // select another hero and log a repair.
  PlayerPrefs::SetString("Heroes Key", R"({"Items":[{"heroID":1,"locked":false,"level":12},)"
                                       R"({"heroID":2,"locked":false,"level":3},{"heroID":3,"locked":true,"level":0}]})");
  // Item 1 is the equipped one, so it needs stock. With 0 in stock the start would set the
  // equipped id back to -1.
  PlayerPrefs::SetString("Item Key", R"({"Items":[{"itemID":0,"number":4},{"itemID":1,"number":9}]})");
  // Quest 10 stands exactly at its target of 5, the highest value that is kept as it is. Anything
  // above is cut down to the target.
  PlayerPrefs::SetString("Quest Key", R"({"Items":[{"id":10,"value":5,"isClaimed":true},{"id":11,"value":2,"isClaimed":false}]})");
  PlayerPrefs::SetString("Achievement Key", R"({"Items":[{"id":20,"value":70,"isClaimed":false},)"
                                            R"({"id":21,"value":1,"isClaimed":true},{"id":22,"value":0,"isClaimed":false}]})");
  // The bracket halves from round to round: 16, 8, 4 and 2 heroes. "Round Key" is 2, so the lists
  // up to the third round must be full for the bracket to be playable. A hero may appear more than
  // once, and ids above the three table rows are accepted here.
  PlayerPrefs::SetString("Round 1 Tournament Key", R"({"Items":[3,1,4,1,5,9,2,6,5,3,5,8,9,7,9,3]})");
  PlayerPrefs::SetString("Round 2 Tournament Key", R"({"Items":[3,1,4,1,5,9,2,6]})");
  PlayerPrefs::SetString("Round 3 Tournament Key", R"({"Items":[3,4,5,2]})");
  PlayerPrefs::SetString("Round 4 Tournament Key", R"({"Items":[3,5]})");
  // Day first: this is 29 February 2024, a real date because 2024 is a leap year. The getter below
  // returns it as Date{2024, 2, 29}, year first.
  PlayerPrefs::SetString("Last Daily GameReward Key", R"({"Items":[29,2,2024]})");
  PlayerPrefs::SetString("Time Last 7 Days GameReward Key", R"({"Items":[1,12,2023]})");
  PlayerPrefs::SetString("Count Online Key", R"({"Items":[0,2,30]})");
  // Taken after the edits and before the start, so the comparison below catches a start that
  // changes a key in any way, including one the observer does not report.
  const auto before = StoreContents();

  // The capture spans only the second start, so messages from the first run cannot disturb the
  // check for an empty log.
  Log::StartCapture();
  const GameManager& gm = Start();
  const std::string log = Log::StopCapture();

  // The message after << is evaluated only when the check fails, and then writes has at least one
  // entry, so front() is not called on an empty vector.
  EXPECT_TRUE(writes.empty()) << writes.front();
  EXPECT_EQ(StoreContents(), before);
  EXPECT_EQ(log, "");
  // The key is appended to the failure message because the line is the same for every pass of the
  // loop.
  for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(ints[i].second(gm), values[i]) << ints[i].first;
  EXPECT_EQ(gm.Heroes()[1], (Hero{2, false, 3}));
  EXPECT_EQ(gm.Items()[1], (ItemBuff{1, 9}));
  EXPECT_EQ(gm.Quests()[0], (DailyQuest{10, 5, true}));
  EXPECT_EQ(gm.Achievements()[1], (Achievement{21, 1, true}));
  // Only the sizes of the two long rounds are compared; the two short ones are compared entry by
  // entry.
  EXPECT_EQ(gm.Round1HeroesTournament().size(), 16u);
  EXPECT_EQ(gm.Round2HeroesTournament().size(), 8u);
  EXPECT_EQ(gm.Round3HeroesTournament(), (std::vector<int>{3, 4, 5, 2}));
  EXPECT_EQ(gm.Round4HeroesTournament(), (std::vector<int>{3, 5}));
  // "Time Quest Key" was left as the first start wrote it, so the saved day equals today and no
  // daily reset runs. That is why the quest progress checked above survives the start.
  EXPECT_EQ(gm.TimeResetQuest(), kToday);
  EXPECT_EQ(gm.TimeLastDailyReward(), (Date{2024, 2, 29}));
  EXPECT_EQ(gm.TimeLast7DaysReward(), (Date{2023, 12, 1}));
  EXPECT_EQ(gm.CountOnline(), TimeSpan::FromParts(0, 2, 30));
}

// One date to which the clock is moved between two starts. The name becomes the last part of the
// test's name.
struct ResetCase {
  const char* name;
  Date today;
};

// GoogleTest finds this overload through the namespace of the type, so it has to stay beside the
// struct. It makes failures print the case's name in place of the struct's raw bytes.
void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

// Joins the fixture with a parameter, which TEST_P needs in order to offer GetParam().
class DailyReset : public SaveFixture, public testing::WithParamInterface<ResetCase> {};

// Plays a day, moves the clock and starts again. Quests, online reward, random reward and the
// countdown must be back at their first values, while achievements and coins are kept.
TEST_P(DailyReset, ClearsTheDayAndKeepsTheRest) {
  GameManager& first = Start();
  // A day of play.
  first.Quests()[0] = DailyQuest{10, 5, true};
  first.Quests()[1] = DailyQuest{11, 3, false};
  // Quests() hands out the list itself, so the edits above changed it in memory only. Passing it
  // to the setter is what stores it. Without this line the reset would find first-run quests in
  // the store and prove nothing.
  first.SetQuests(first.Quests());
  first.Achievements()[2].value = 64;
  first.Achievements()[0].isClaimed = true;
  first.SetAchievements(first.Achievements());
  first.SetOnlineReward(3);
  first.SetRandomReward(4);
  // The countdown is left at 1:10 and not at its full five minutes, so that the check after the
  // reset can tell the stored value from the fresh one.
  first.SetCountOnline(TimeSpan::FromParts(0, 1, 10));
  first.SetCoin(500);
  // Kept as text, so that any rewrite of the achievements that alters a character is noticed.
  const std::string achievementsBefore = PlayerPrefs::GetString("Achievement Key");

  // The clock has to move before Start(), because the start is where the saved day is compared
  // with today.
  engine::Clock::SetToday(GetParam().today);
  GameManager& gm = Start();

  // "Quest Key" is written once for each of the two rows, and the new day is written last. A start
  // cut short before that last write still finds the old day in the store, so the following one
  // resets again and does not leave the day half cleared.
  EXPECT_EQ(writes, (Keys{"Quest Key", "Quest Key", "Online GameReward Key", "Random Reward Key", "Time Quest Key"}));
  EXPECT_EQ(PlayerPrefs::GetString("Quest Key"), kTwoQuests);
  EXPECT_EQ(gm.Quests(), (std::vector<DailyQuest>{{10, 0, false}, {11, 0, false}}));
  EXPECT_EQ(PlayerPrefs::GetInt("Online GameReward Key"), 0);
  EXPECT_EQ(gm.OnlineReward(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Random Reward Key"), 0);
  EXPECT_EQ(gm.RandomReward(), 0);
  // Memory and store differ here: the manager holds a full 0:05:00 while the key still says
  // 0:01:10. The reset leaves the key alone, which is also why "Count Online Key" is not among the
  // writes above.
  EXPECT_EQ(gm.CountOnline(), TimeSpan::FromParts(0, 5, 0));
  EXPECT_EQ(PlayerPrefs::GetString("Count Online Key"), R"({"Items":[0,1,10]})") << "the countdown writes it";
  EXPECT_EQ(PlayerPrefs::GetString("Time Quest Key"), EncodeDate(GetParam().today));
  // Holds for an earlier date too: the saved day takes whatever the clock says and does not keep
  // the later of the two.
  EXPECT_EQ(gm.TimeResetQuest(), GetParam().today);
  EXPECT_EQ(PlayerPrefs::GetString("Achievement Key"), achievementsBefore);
  EXPECT_EQ(gm.Achievements()[2].value, 64);
  EXPECT_EQ(gm.Coin(), 500);

  Start();  // again that day
  // The reset is done once per date. It stays away now because the saved day was brought up to the
  // clock's date.
  EXPECT_TRUE(writes.empty());
}

// The saved day is 10 May 2024. One case is a day later and one a day earlier, so a test for
// "later than" would miss the second. 10 June shares the day of the month and 10 May 2023 shares
// day and month, so comparing less than the full date would miss those.
INSTANTIATE_TEST_SUITE_P(Dates, DailyReset,
                         testing::Values(ResetCase{"NextDay", {2024, 5, 11}}, ResetCase{"DayBefore", {2024, 5, 9}},
                                         ResetCase{"SameDayOfAnotherMonth", {2024, 6, 10}},
                                         ResetCase{"SameDayAYearBack", {2023, 5, 10}}),
                         [](const testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

// Follows the usual way to change a list: edit it through the reference, then assign it back.
TEST_F(LaterStart, AListAssignedBackIsStoredWhole) {
  GameManager& gm = Start();
  std::vector<Hero>& heroes = gm.Heroes();
  heroes[1].locked = false;
  heroes[1].level = 1;
  // The argument is the manager's own list, not a copy. The setter must cope with being given what
  // it already holds; clearing its list before reading the argument would lose every entry, which
  // the size check below would show.
  gm.SetHeroes(heroes);
  EXPECT_EQ(PlayerPrefs::GetString("Heroes Key"),
            R"({"Items":[{"heroID":1,"locked":false,"level":1},{"heroID":2,"locked":false,"level":1},)"
            R"({"heroID":3,"locked":true,"level":0}]})");
  EXPECT_EQ(gm.Heroes().size(), 3u);
  // Read from a new start, so the value has been through the store and back and is not just the
  // edited memory.
  EXPECT_EQ(Start().Heroes()[1], (Hero{2, false, 1}));
}

// Two managers live at once here. The second must give way without disturbing the first, yet must
// be usable until it is gone.
TEST_F(LaterStart, ASecondCopyDestroysItsOwnObjectAndStillLoads) {
  GameManager& first = Start();
  // A coin count other than the first-run 0 shows that the copy really loaded the save and does
  // not just hold default values.
  first.SetCoin(77);
  engine::GameObject* copyObject = engine::GameObject::Create("GameManager");
  GameManager* copy = copyObject->AddComponent<GameManager>();
  copy->SetTables(&tables);
  copy->OnStart();
  EXPECT_EQ(GameManager::ins, &first);
  // Only the copy's object is marked for destruction. It still exists at this point, which is why
  // copy can be read further down, up to the engine step.
  EXPECT_TRUE(copyObject->destroying());
  EXPECT_FALSE(first.gameObject()->destroying());
  EXPECT_TRUE(first.gameObject()->keptAcrossLoads());
  EXPECT_EQ(first.gameObject()->Domain(), engine::TimeDomain::Interface);
  EXPECT_EQ(copy->Coin(), 77);
  // The step finishes off the copy. The check after it makes sure that its going away does not
  // clear or replace the shared pointer to the first manager.
  engine_->Step();
  EXPECT_EQ(GameManager::ins, &first);
}

// Start-up wired without tables: nothing crashes, and the lists fill up once the tables come.
TEST_F(LaterStart, NoTablesLogsAndTheNextStartFillsTheLists) {
  // Built by hand and without SetTables(), since the missing tables are the point of the test.
  engine::GameObject* object = engine::GameObject::Create("GameManager");
  GameManager* bare = object->AddComponent<GameManager>();
  Log::StartCapture();
  bare->OnStart();
  const std::string log = Log::StopCapture();
  EXPECT_NE(log.find("GameManager: no designer tables"), std::string::npos) << log;
  // With no rows the hero list is stored empty, yet the selected hero id is still 1. The save is
  // then one that names a hero it does not contain, and the next start has to settle that.
  EXPECT_EQ(PlayerPrefs::GetString("Heroes Key"), kEmpty);
  EXPECT_EQ(PlayerPrefs::GetInt("Hero ID Key"), 1);
  engine::GameObject::Destroy(object);
  // The bare manager has to be out of the way before the next start, so that the new one is not a
  // second copy.
  engine_->Step();

  Log::StartCapture();
  // The first-run marker is already in the store, so this start loads rather than beginning
  // afresh. The lists are therefore filled by the repair that adds missing rows, which explains
  // the log line expected below.
  const GameManager& gm = Start();
  const std::string repairLog = Log::StopCapture();
  EXPECT_EQ(PlayerPrefs::GetString("Heroes Key"), kThreeHeroes);
  EXPECT_EQ(PlayerPrefs::GetString("Quest Key"), kTwoQuests);
  EXPECT_EQ(gm.Items().size(), 2u);
  EXPECT_NE(repairLog.find("\"Heroes Key\" held 0 entries for 3 table rows"), std::string::npos) << repairLog;
}

// Repeats the first run and a later start with the real tables, so that rows which would need a
// repair on every start are noticed.
TEST_F(LaterStart, TheShippedTablesGiveTheFullRoster) {
  const char* assets = std::getenv("GAME_ASSETS_DIR");
  // A missing variable fails the test and does not skip it. The assertion also ends the test
  // before the null pointer can reach Load().
  ASSERT_NE(assets, nullptr);
  std::string error;
  ASSERT_TRUE(tables.Load(assets, error)) << error;
  GameManager& gm = Start();
  // Asserted, not just expected: the loop below uses the same index for the heroes and for the
  // table rows.
  ASSERT_EQ(gm.Heroes().size(), static_cast<std::size_t>(kHeroCount));
  EXPECT_EQ(gm.Items().size(), kItemRows);
  EXPECT_EQ(gm.Quests().size(), tables.questData.questData.size());
  EXPECT_EQ(gm.Achievements().size(), tables.achievementData.achievementData.size());
  for (std::size_t i = 0; i < gm.Heroes().size(); ++i) {
    EXPECT_EQ(gm.Heroes()[i].heroID, tables.heroData.heroData[i].heroID);
    // Only the hero of the first row starts owned; the index decides this, not the id.
    EXPECT_EQ(gm.Heroes()[i].locked, i != 0);
  }
  EXPECT_EQ(Start().Heroes().size(), static_cast<std::size_t>(kHeroCount));
  // Looks at the start on the line above. The save just made from the full tables must load
  // without a single repair.
  EXPECT_TRUE(writes.empty());
}

// ---------------------------------------------------------------------------------------------
// A damaged save

struct DamageCase {
  // Becomes the end of the test's name, so it must be unique in the suite and made of letters,
  // digits or underscores only.
  const char* name;
  std::function<void()> damage;          // done to a good save between two starts
  std::map<std::string, std::string> repaired;  // every key the start changes, as it is afterwards
  const char* logged;                    // a part of the repair's log line
};

// Needed for readable failures, since a case holds a function and a map of long texts.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedSave : public SaveFixture, public testing::WithParamInterface<DamageCase> {};

// Makes a good save, damages it, starts twice. The first of those starts must repair exactly the
// listed keys, and the second must find nothing left to do.
TEST_P(DamagedSave, StartsRepairsTheKeyAndLogs) {
  const DamageCase& c = GetParam();
  Start();
  c.damage();
  // Taken after the damage, so each key that the case does not list must stay as the damage left
  // it. A repair that also touches a neighbouring key fails here.
  auto expected = StoreContents();
  // Assigning through [] also adds a key that is absent from the snapshot, which the cases with a
  // deleted key rely on.
  for (const auto& [key, value] : c.repaired) expected[key] = value;

  Log::StartCapture();
  Start();
  const std::string log = Log::StopCapture();
  // Comes before the log check, so that a wrong repair is shown with the full content of both
  // maps.
  EXPECT_EQ(StoreContents(), expected);
  EXPECT_NE(log.find(c.logged), std::string::npos) << log;

  // The repaired save is a good one.
  Log::StartCapture();
  // A repair whose result is itself out of range would be logged and written again on each start.
  // This second start shows that the repaired values pass all the checks.
  Start();
  EXPECT_EQ(Log::StopCapture(), "");
  EXPECT_TRUE(writes.empty());
}

// Puts a list into the form in which StoreContents() shows a text key.
const auto Text = [](const std::string& json) { return "text:" + json; };
// Returns the damage as a function to be run later, since the cases are set up before any test has
// a save to damage. The capture is by copy because the parameters are gone by then; the key is
// copied as a pointer, so it has to be a string literal or live as long.
const auto SetText = [](const char* key, std::string text) {
  return [=] { PlayerPrefs::SetString(key, text); };
};
// Used both for numbers out of range and, on a list key, for storing the wrong kind of value.
const auto SetNumber = [](const char* key, int value) { return [=] { PlayerPrefs::SetInt(key, value); }; };
// Removes the key entirely, which the log reports as "is missing" and not as "is unreadable".
const auto Delete = [](const char* key) { return [=] { PlayerPrefs::DeleteKey(key); }; };
// An int entry whose number is written into the file as it stands, out of any int's range.
const auto StoreRaw = [](const char* key, const char* number) {
  return [=] {
    // The file as the store's writer thread leaves it once it has written what it holds.
    PlayerPrefs::Flush();
    // A second connection to the same file, because SetInt() takes an int and 5000000000 lies
    // beyond the largest one, 2147483647.
    sqlite3* db = nullptr;
    // ASSERT_EQ returns from this lambda only, not from the test, and compiles here because the
    // lambda returns nothing.
    ASSERT_EQ(sqlite3_open(PlayerPrefs::FilePath().c_str(), &db), SQLITE_OK);
    // The number goes into the statement without quotes, so SQLite stores a number and not a text.
    // The row keeps its kind of 'int', so the entry looks like an ordinary one until its value is
    // read.
    const std::string sql =
        std::string("UPDATE prefs SET value = ") + number + " WHERE key = '" + key + "' AND kind = 'int'";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    // An UPDATE that matches no row still succeeds. Without this check a mistyped key, or a row
    // not yet in the file, would leave the save undamaged.
    EXPECT_EQ(sqlite3_changes(db), 1);
    sqlite3_close(db);
  };
};
// Every hero is locked, a state in which there is nobody to play. The repair gives hero 1 back at
// level 1, which is exactly the first-run list.
const char* const kNoHeroOwned =
    R"({"Items":[{"heroID":1,"locked":true,"level":0},{"heroID":2,"locked":true,"level":0},)"
    R"({"heroID":3,"locked":true,"level":0}]})";
// Builds the list with hero 1 at a chosen level, both as damage and as expected result: "51" goes
// in and "50" must come out, while "0" must become the first-run level 1.
const auto kHeroAtLevel = [](const char* level) {
  return std::string(R"({"Items":[{"heroID":1,"locked":false,"level":)") + level +
         R"(},{"heroID":2,"locked":true,"level":0},{"heroID":3,"locked":true,"level":0}]})";
};
// A whole first round of the bracket, saved with this round to play.
const auto FirstRoundFullAtRound = [](int round) {
  return [=] {
    PlayerPrefs::SetString("Round 1 Tournament Key", R"({"Items":[1,3,6,7,8,9,10,12,1,3,6,7,8,9,10,12]})");
    PlayerPrefs::SetInt("Round Key", round);
  };
};

// Each case gives its name, the damage, the keys that change and a part of the log line. Counters
// go to the nearest end of their range: campaign 51 becomes 50, online reward 9 becomes 4. Ids
// fall back instead: hero 99 becomes 1, item 40 becomes -1. Coins saved as the text "1500" keep
// their value, words become 0, and 12.5 becomes 13. The number beyond the integer range becomes 0,
// not the largest int. A bracket that cannot be played is emptied, not completed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSave,
    testing::Values(
        DamageCase{"MissingHeroList", Delete("Heroes Key"), {{"Heroes Key", Text(kThreeHeroes)}},
                   "GameManager: \"Heroes Key\" is missing; it now holds its first-run value"},
        DamageCase{"GarbageQuestList", SetText("Quest Key", "{\"Items\":[{\"id\":"), {{"Quest Key", Text(kTwoQuests)}},
                   "\"Quest Key\" is unreadable (it held {\"Items\":[{\"id\":)"},
        DamageCase{"MistypedAchievementList", SetText("Achievement Key", R"({"Items":[{"id":"20"}]})"),
                   {{"Achievement Key", Text(kThreeAchievements)}}, "\"Achievement Key\" is unreadable"},
        DamageCase{"ItemListSavedAsANumber", SetNumber("Item Key", 7), {{"Item Key", Text(kTwoItems)}},
                   "\"Item Key\" is not saved as text"},
        DamageCase{"MissingWeaponList", Delete("Weapon Key"), {{"Weapon Key", Text(kEmpty)}},
                   "\"Weapon Key\" is missing"},
        DamageCase{"GarbageArmorList", SetText("Armors Key", "[]"), {{"Armors Key", Text(kEmpty)}},
                   "\"Armors Key\" is unreadable"},
        DamageCase{"BracketOfWords", SetText("Round 3 Tournament Key", R"({"Items":["Kaerno"]})"),
                   {{"Round 3 Tournament Key", Text(kEmpty)}}, "\"Round 3 Tournament Key\" is unreadable"},
        DamageCase{"MissingBracket", Delete("Round 4 Tournament Key"), {{"Round 4 Tournament Key", Text(kEmpty)}},
                   "\"Round 4 Tournament Key\" is missing"},
        DamageCase{"NoSuchResetDate", SetText("Time Quest Key", R"({"Items":[31,2,2024]})"),
                   {{"Time Quest Key", Text(R"({"Items":[10,5,2024]})")}}, "is not a date"},
        DamageCase{"ShortCalendarDate", SetText("Last Daily GameReward Key", R"({"Items":[2,9]})"),
                   {{"Last Daily GameReward Key", Text(R"({"Items":[2,9,2019]})")}}, "wants three entries, found 2"},
        DamageCase{"YearZero", SetText("Time Last 7 Days GameReward Key", R"({"Items":[1,1,0]})"),
                   {{"Time Last 7 Days GameReward Key", Text(R"({"Items":[2,9,2019]})")}}, "is not a date"},
        DamageCase{"MissingSevenDayDate", Delete("Time Last 7 Days GameReward Key"),
                   {{"Time Last 7 Days GameReward Key", Text(R"({"Items":[2,9,2019]})")}}, "is missing"},
        DamageCase{"GarbageCountdown", SetText("Count Online Key", "five minutes"),
                   {{"Count Online Key", Text(R"({"Items":[0,5,0]})")}}, "\"Count Online Key\" is unreadable"},
        DamageCase{"CountdownBelowZero", SetText("Count Online Key", R"({"Items":[0,-1,30]})"),
                   {{"Count Online Key", Text(R"({"Items":[0,5,0]})")}}, "a time span below zero"},
        DamageCase{"HeroId99", SetNumber("Hero ID Key", 99), {{"Hero ID Key", "int:1"}},
                   "\"Hero ID Key\" 99 names no hero of 3"},
        DamageCase{"HeroIdMissing", Delete("Hero ID Key"), {{"Hero ID Key", "int:1"}},
                   "\"Hero ID Key\" is missing; it now holds 1"},
        DamageCase{"ItemId40", SetNumber("Item ID Key", 40), {{"Item ID Key", "int:-1"}},
                   "\"Item ID Key\" 40 names no item of 2"},
        DamageCase{"HeroIdOnePastTheRoster", SetNumber("Hero ID Key", 4), {{"Hero ID Key", "int:1"}},
                   "\"Hero ID Key\" 4 names no hero of 3"},
        DamageCase{"ItemIdOnePastTheStock", SetNumber("Item ID Key", 2), {{"Item ID Key", "int:-1"}},
                   "\"Item ID Key\" 2 names no item of 2"},
        DamageCase{"ItemIdBelowNone", SetNumber("Item ID Key", -2), {{"Item ID Key", "int:-1"}},
                   "\"Item ID Key\" -2 names no item"},
        DamageCase{"ShortHeroList", SetText("Heroes Key", R"({"Items":[{"heroID":1,"locked":false,"level":7}]})"),
                   {{"Heroes Key", Text(R"({"Items":[{"heroID":1,"locked":false,"level":7},)"
                                        R"({"heroID":2,"locked":true,"level":0},{"heroID":3,"locked":true,"level":0}]})")}},
                   "\"Heroes Key\" held 1 entries for 3 table rows"},
        DamageCase{"EmptyHeroList", SetText("Heroes Key", kEmpty), {{"Heroes Key", Text(kThreeHeroes)}},
                   "\"Heroes Key\" held 0 entries"},
        // The roster grows before the selected hero is checked: hero 3 is then in the roster, but
        // not owned, and the nearest owned hero is selected.
        DamageCase{"SelectedHeroOfAGrownRoster",
                   [] {
                     // One entry where the table has three rows. Level 7 is not a first-run value,
                     // so the expected list also shows that filling up the roster keeps what was
                     // there.
                     PlayerPrefs::SetString("Heroes Key", R"({"Items":[{"heroID":1,"locked":false,"level":7}]})");
                     // Id 3 lies past the single saved entry but inside the filled roster. Hero 1
                     // would be selected either way; the expected words "not owned" are what prove
                     // that the roster was filled first.
                     PlayerPrefs::SetInt("Hero ID Key", 3);
                   },
                   {{"Heroes Key", Text(R"({"Items":[{"heroID":1,"locked":false,"level":7},)"
                                        R"({"heroID":2,"locked":true,"level":0},{"heroID":3,"locked":true,"level":0}]})")},
                    {"Hero ID Key", "int:1"}},
                   "\"Hero ID Key\" 3 names a hero that is not owned; hero 1 is selected"},
        DamageCase{"SelectedHeroNotOwned",
                   [] {
                     // Hero 3 is the only one owned, so the list itself is acceptable and must
                     // stay as it is. Hero 1 is not handed back here, unlike in the case where
                     // nobody is owned.
                     PlayerPrefs::SetString("Heroes Key", R"({"Items":[{"heroID":1,"locked":true,"level":0},)"
                                                          R"({"heroID":2,"locked":true,"level":0},{"heroID":3,"locked":false,"level":4}]})");
                     // Hero 1 is the first-run choice, yet it is no valid fallback in this save.
                     // The selection has to go to a hero that is owned, which is 3.
                     PlayerPrefs::SetInt("Hero ID Key", 1);
                   },
                   {{"Hero ID Key", "int:3"}}, "\"Hero ID Key\" 1 names a hero that is not owned; hero 3 is selected"},
        DamageCase{"NoHeroOwned", SetText("Heroes Key", kNoHeroOwned), {{"Heroes Key", Text(kThreeHeroes)}},
                   "owned no hero; hero 1 is owned again at level 1"},
        DamageCase{"HeroLevelZero", SetText("Heroes Key", kHeroAtLevel("0")), {{"Heroes Key", Text(kThreeHeroes)}},
                   "hero 1 of \"Heroes Key\" stood at level 0, outside 1 to 50; it is now at level 1"},
        DamageCase{"HeroLevelPastTheTable", SetText("Heroes Key", kHeroAtLevel("51")),
                   {{"Heroes Key", Text(kHeroAtLevel("50"))}}, "stood at level 51, outside 1 to 50"},
        DamageCase{"NegativeCoins", SetNumber("Coin Key", -25), {{"Coin Key", "int:0"}},
                   "\"Coin Key\" holds -25, outside 0 to 2147483647; it now holds 0"},
        DamageCase{"NegativeGems", SetNumber("Gem Key", -1), {{"Gem Key", "int:0"}}, "\"Gem Key\" holds -1"},
        DamageCase{"CoinsAsText", SetText("Coin Key", "1500"), {{"Coin Key", "int:1500"}},
                   "\"Coin Key\" is saved as the text \"1500\"; it now holds 1500"},
        DamageCase{"CoinsAsWords", SetText("Coin Key", "plenty"), {{"Coin Key", "int:0"}},
                   "\"Coin Key\" is saved as the text \"plenty\"; it now holds 0"},
        DamageCase{"CoinsAsAFraction", [] { PlayerPrefs::SetFloat("Coin Key", 12.5f); }, {{"Coin Key", "int:13"}},
                   "\"Coin Key\" is saved as the fraction"},
        DamageCase{"CoinsBeyondTheIntegerRange", StoreRaw("Coin Key", "5000000000"), {{"Coin Key", "int:0"}},
                   "\"Coin Key\" holds a number beyond the integer range; it now holds 0"},
        DamageCase{"CampaignPastItsLevels", SetNumber("Campaign Key", 51), {{"Campaign Key", "int:50"}},
                   "\"Campaign Key\" holds 51, outside 0 to 50"},
        DamageCase{"CampaignBelowItsStart", SetNumber("Campaign Key", -3), {{"Campaign Key", "int:0"}},
                   "\"Campaign Key\" holds -3"},
        DamageCase{"OnlineRewardPastTheLast", SetNumber("Online GameReward Key", 9), {{"Online GameReward Key", "int:4"}},
                   "\"Online GameReward Key\" holds 9, outside 0 to 4"},
        DamageCase{"OnlineRewardBelowTheFirst", SetNumber("Online GameReward Key", -1),
                   {{"Online GameReward Key", "int:0"}}, "\"Online GameReward Key\" holds -1"},
        DamageCase{"ItemIdMissing", Delete("Item ID Key"), {{"Item ID Key", "int:-1"}},
                   "\"Item ID Key\" is missing; it now holds -1"},
        DamageCase{"ShortFirstRound",
                   SetText("Round 1 Tournament Key", R"({"Items":[1,3,6,7,8]})"),
                   {{"Round 1 Tournament Key", Text(kEmpty)}},
                   "the tournament bracket cannot be played (round 1 holds 5 heroes, not 16)"},
        DamageCase{"WonRoundWithoutTheNext", FirstRoundFullAtRound(1),
                   {{"Round 1 Tournament Key", Text(kEmpty)}, {"Round Key", "int:0"}},
                   "(round 2 holds 0 heroes, not 8)"},
        DamageCase{"RoundPastTheFinal", FirstRoundFullAtRound(7),
                   {{"Round 1 Tournament Key", Text(kEmpty)}, {"Round Key", "int:0"}},
                   "(its round 7 is outside 0 to 4)"},
        DamageCase{"RoundBelowZeroWithoutABracket", SetNumber("Round Key", -2), {{"Round Key", "int:0"}},
                   "(its round -2 is outside 0 to 4)"},
        DamageCase{"BracketNamingNoHero", SetText("Round 1 Tournament Key", R"({"Items":[1,2,3,4,5,6,7,8,9,10,11,12,13,1,2,3]})"),
                   {{"Round 1 Tournament Key", Text(kEmpty)}}, "(round 1 names hero 13)"},
        DamageCase{"ShortItemList",
                   [] {
                     // The stock of 3 must survive while the row for item 1 is added behind it.
                     PlayerPrefs::SetString("Item Key", R"({"Items":[{"itemID":0,"number":3}]})");
                     // Once the list is filled, id 1 passes the range check and fails only on its
                     // stock of 0. One start therefore makes two repairs, and both keys are listed
                     // as changed.
                     PlayerPrefs::SetInt("Item ID Key", 1);
                   },
                   // The equipped item is the one added, which has none in stock.
                   {{"Item Key", Text(R"({"Items":[{"itemID":0,"number":3},{"itemID":1,"number":0}]})")},
                    {"Item ID Key", "int:-1"}},
                   "\"Item Key\" held 1 entries for 2 table rows"},
        DamageCase{"ShortQuestList", SetText("Quest Key", R"({"Items":[{"id":10,"value":5,"isClaimed":true}]})"),
                   {{"Quest Key", Text(R"({"Items":[{"id":10,"value":5,"isClaimed":true},)"
                                       R"({"id":11,"value":0,"isClaimed":false}]})")}},
                   "\"Quest Key\" held 1 entries"},
        DamageCase{"ShortAchievementList",
                   SetText("Achievement Key", R"({"Items":[{"id":20,"value":9,"isClaimed":false}]})"),
                   {{"Achievement Key", Text(R"({"Items":[{"id":20,"value":9,"isClaimed":false},)"
                                             R"({"id":21,"value":0,"isClaimed":false},{"id":22,"value":0,"isClaimed":false}]})")}},
                   "\"Achievement Key\" held 1 entries for 3 table rows"},
        // Reward counts outside their calendars: a first week at 8 would keep offering a day
        // past the seventh.
        DamageCase{"FirstWeekPastItsSeventhDay", SetNumber("First Time GameReward Key", 8),
                   {{"First Time GameReward Key", "int:7"}}, "\"First Time GameReward Key\" 8 is outside 0 to 7"},
        DamageCase{"FirstWeekBelowZero", SetNumber("First Time GameReward Key", -1),
                   {{"First Time GameReward Key", "int:0"}}, "\"First Time GameReward Key\" -1 is outside 0 to 7"},
        DamageCase{"CalendarPastItsThirtiethDay", SetNumber("Daily GameReward Key", 31),
                   {{"Daily GameReward Key", "int:30"}}, "\"Daily GameReward Key\" 31 is outside 0 to 30"},
        DamageCase{"CalendarBelowZero", SetNumber("Daily GameReward Key", -4), {{"Daily GameReward Key", "int:0"}},
                   "\"Daily GameReward Key\" -4 is outside 0 to 30"},
        DamageCase{"RandomRewardsBelowZero", SetNumber("Random Reward Key", -3), {{"Random Reward Key", "int:0"}},
                   "\"Random Reward Key\" -3 is outside 0 to"},
        // A stock below 0 would be offered to equip and charged for while it stays unusable.
        DamageCase{"EquippedItemBelowZero",
                   [] {
                     // Two repairs follow from one number: the stock of -5 becomes 0, and item 0,
                     // now with nothing in stock, can no longer stay equipped. The stock of item 1
                     // is not touched.
                     PlayerPrefs::SetString("Item Key", R"({"Items":[{"itemID":0,"number":-5},{"itemID":1,"number":2}]})");
                     PlayerPrefs::SetInt("Item ID Key", 0);
                   },
                   {{"Item Key", Text(R"({"Items":[{"itemID":0,"number":0},{"itemID":1,"number":2}]})")},
                    {"Item ID Key", "int:-1"}},
                   "item 0 of \"Item Key\" held a stock of -5; it now holds 0"},
        DamageCase{"ItemBelowZeroBesideTheEquippedOne",
                   [] {
                     PlayerPrefs::SetString("Item Key", R"({"Items":[{"itemID":0,"number":-5},{"itemID":1,"number":2}]})");
                     // Same list as in the case before, but the equipped item has 2 in stock.
                     // "Item ID Key" is not among the changed keys, so it must still be 1 after
                     // the start.
                     PlayerPrefs::SetInt("Item ID Key", 1);
                   },
                   {{"Item Key", Text(R"({"Items":[{"itemID":0,"number":0},{"itemID":1,"number":2}]})")}},
                   "held a stock of -5"},
        DamageCase{"EquippedItemOutOfStock",
                   [] {
                     // A stock of 0 is a normal value, so the list stays as it is and only the
                     // equipped id is repaired.
                     PlayerPrefs::SetString("Item Key", R"({"Items":[{"itemID":0,"number":0},{"itemID":1,"number":2}]})");
                     PlayerPrefs::SetInt("Item ID Key", 0);
                   },
                   {{"Item ID Key", "int:-1"}}, "\"Item ID Key\" 0 names an item out of stock; no item is equipped"},
        DamageCase{"QuestPastItsTarget",
                   SetText("Quest Key", R"({"Items":[{"id":10,"value":7,"isClaimed":false},{"id":11,"value":5,"isClaimed":true}]})"),
                   {{"Quest Key", Text(R"({"Items":[{"id":10,"value":5,"isClaimed":false},{"id":11,"value":5,"isClaimed":true}]})")}},
                   "entry 10 of \"Quest Key\" held 7, past its target 5; it now holds 5"},
        DamageCase{"AchievementPastItsTarget",
                   SetText("Achievement Key", R"({"Items":[{"id":20,"value":0,"isClaimed":false},)"
                                              R"({"id":21,"value":250,"isClaimed":false},{"id":22,"value":100,"isClaimed":false}]})"),
                   {{"Achievement Key", Text(R"({"Items":[{"id":20,"value":0,"isClaimed":false},)"
                                             R"({"id":21,"value":100,"isClaimed":false},{"id":22,"value":100,"isClaimed":false}]})")}},
                   "entry 21 of \"Achievement Key\" held 250, past its target 100"},
        // A countdown longer than its five minutes keeps the next online reward waiting for hours.
        DamageCase{"CountdownPastFiveMinutes", SetText("Count Online Key", R"({"Items":[0,99,99]})"),
                   {{"Count Online Key", Text(R"({"Items":[0,5,0]})")}}, "a time span of 6039 seconds, longer than 300"},
        DamageCase{"CountdownOfMostOfADay", SetText("Count Online Key", R"({"Items":[23,0,0]})"),
                   {{"Count Online Key", Text(R"({"Items":[0,5,0]})")}}, "\"Count Online Key\" is unreadable"},
        // Entries are found by id: one whose id no row has is never counted, and its row never is.
        DamageCase{"QuestOfNoRow",
                   SetText("Quest Key", R"({"Items":[{"id":10,"value":3,"isClaimed":true},{"id":99,"value":4,"isClaimed":false}]})"),
                   {{"Quest Key", Text(R"({"Items":[{"id":10,"value":3,"isClaimed":true},{"id":11,"value":0,"isClaimed":false}]})")}},
                   "\"Quest Key\" held 2 entries for 2 table rows; rebuilt by id in table order: 1 kept their values, 1 "
                   "dropped (no row of their id, or one named before), 1 rows added with their first-run values"},
        DamageCase{"AchievementsOutOfOrderAndRepeated",
                   SetText("Achievement Key", R"({"Items":[{"id":22,"value":9,"isClaimed":false},)"
                                              R"({"id":20,"value":5,"isClaimed":true},{"id":22,"value":1,"isClaimed":false}]})"),
                   {{"Achievement Key", Text(R"({"Items":[{"id":20,"value":5,"isClaimed":true},)"
                                             R"({"id":21,"value":0,"isClaimed":false},{"id":22,"value":9,"isClaimed":false}]})")}},
                   "2 kept their values, 1 dropped"},
        DamageCase{"ItemOfNoRow",
                   SetText("Item Key", R"({"Items":[{"itemID":0,"number":3},{"itemID":7,"number":4}]})"),
                   {{"Item Key", Text(R"({"Items":[{"itemID":0,"number":3},{"itemID":1,"number":0}]})")}},
                   "\"Item Key\" held 2 entries for 2 table rows"},
        DamageCase{"HeroesOutOfOrder",
                   SetText("Heroes Key", R"({"Items":[{"heroID":3,"locked":false,"level":8},{"heroID":1,"locked":false,"level":2},)"
                                         R"({"heroID":2,"locked":true,"level":0}]})"),
                   {{"Heroes Key", Text(R"({"Items":[{"heroID":1,"locked":false,"level":2},{"heroID":2,"locked":true,"level":0},)"
                                        R"({"heroID":3,"locked":false,"level":8}]})")}},
                   "\"Heroes Key\" held 3 entries for 3 table rows"},
        // Lists far past their tables: only the rows' entries stay.
        DamageCase{"QuestListOf20000Entries",
                   [] {
                     // The first two entries are the ones to keep. Their values differ from the 1
                     // that the loop gives to all others, so an entry overwritten by a later one
                     // would show.
                     std::string list = R"({"Items":[{"id":10,"value":2,"isClaimed":false},{"id":11,"value":4,"isClaimed":true})";
                     // Adds 19998 entries with ids running through 10 to 16. For i = 2 the id is
                     // 12, which has no row; for i = 7 it is 10 again, a repeat. Both sorts are
                     // dropped, since the first entry with an id wins, which gives the 2 kept and
                     // 19998 dropped in the log line.
                     for (int i = 2; i < 20000; ++i) list += R"(,{"id":)" + std::to_string(10 + i % 7) + R"(,"value":1,"isClaimed":false})";
                     // The closing brackets make the text valid, so the list is judged by its
                     // entries and not thrown away as unreadable.
                     PlayerPrefs::SetString("Quest Key", list + "]}");
                   },
                   {{"Quest Key", Text(R"({"Items":[{"id":10,"value":2,"isClaimed":false},{"id":11,"value":4,"isClaimed":true}]})")}},
                   "\"Quest Key\" held 20000 entries for 2 table rows; rebuilt by id in table order: 2 kept their values, "
                   "19998 dropped"},
        DamageCase{"HeroListPastTheRoster",
                   SetText("Heroes Key", R"({"Items":[{"heroID":1,"locked":false,"level":1},{"heroID":2,"locked":true,"level":0},)"
                                         R"({"heroID":3,"locked":true,"level":0},{"heroID":4,"locked":false,"level":9}]})"),
                   {{"Heroes Key", Text(kThreeHeroes)}}, "\"Heroes Key\" held 4 entries for 3 table rows"}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
