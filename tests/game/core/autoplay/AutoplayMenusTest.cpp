// `game --headless --autoplay menus` run as a player would run it, on a fresh save and on saves
// with money: the walk claims what the day has due, buys and levels what the wallet covers, and
// its line adds up (the wallet after is the wallet before plus what the claims showed they pay,
// less what the purchases showed they cost) and says what the save then holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.hpp"
#include "tests/game/core/autoplay/AutoplayRun.hpp"

namespace {

using namespace autoplaytest;

// Every key of the save in `data` with its value, as `game prefs` prints them.
std::map<std::string, std::string> Saved(const TempDir& data) {
  const GameRun run = RunGame({"prefs", "--data-dir", data.Path().string()});
  EXPECT_EQ(run.code, 0) << run.err;
  std::map<std::string, std::string> keys;
  std::istringstream lines(run.out);
  for (std::string l; std::getline(lines, l);) {
    const std::size_t tab = l.find('\t');
    if (tab != std::string::npos) keys[l.substr(0, tab)] = l.substr(tab + 1);
  }
  return keys;
}

// A saved list's entries.
json SavedList(const std::map<std::string, std::string>& saved, const std::string& key) {
  const auto it = saved.find(key);
  if (it == saved.end()) return json::array();
  const json list = json::parse(it->second, nullptr, false);
  return list.is_object() && list.contains("Items") ? list["Items"] : json::array();
}

int SavedInt(const std::map<std::string, std::string>& saved, const std::string& key) {
  const auto it = saved.find(key);
  return it != saved.end() ? std::stoi(it->second) : -1;
}

int HeroLevel(const std::map<std::string, std::string>& saved, int heroID) {
  for (const auto& hero : SavedList(saved, "Heroes Key")) {
    if (hero.value("heroID", 0) == heroID) return hero.value("locked", true) ? 0 : hero.value("level", 0);
  }
  return -1;
}

int Stock(const std::map<std::string, std::string>& saved) {
  int total = 0;
  for (const auto& item : SavedList(saved, "Item Key")) total += item.value("number", 0);
  return total;
}

// Sets the wallet of the save in `data`, as a player who earned it would have it.
void GiveMoney(const TempDir& data, int coins, int gems) {
  ASSERT_TRUE(engine::PlayerPrefs::Open(data.Path()));
  engine::PlayerPrefs::SetInt("Coin Key", coins);
  engine::PlayerPrefs::SetInt("Gem Key", gems);
  engine::PlayerPrefs::Close();
}

int Member(const json& line, const char* object, const char* key) {
  return line.contains(object) ? line[object].value(key, -1) : -1;
}

// The line's wallet adds up, matches the save's, and nothing the walk did was refused.
void ExpectTheWalkAddsUp(const json& line, const std::map<std::string, std::string>& saved) {
  EXPECT_EQ(line.value("coinsAfter", -1),
            line.value("coinsBefore", 0) + Member(line, "claimed", "coins") - Member(line, "spent", "coins"))
      << line.dump();
  EXPECT_EQ(line.value("gemsAfter", -1),
            line.value("gemsBefore", 0) + Member(line, "claimed", "gems") - Member(line, "spent", "gems"))
      << line.dump();
  EXPECT_GE(line.value("coinsAfter", -1), 0);
  EXPECT_GE(line.value("gemsAfter", -1), 0);
  EXPECT_EQ(SavedInt(saved, "Coin Key"), line.value("coinsAfter", -1));
  EXPECT_EQ(SavedInt(saved, "Gem Key"), line.value("gemsAfter", -1));
  EXPECT_EQ(line.value("refused", json::array()), json::array()) << line.dump();
  if (line.value("equipped", -1) >= 0) {
    EXPECT_EQ(SavedInt(saved, "Item ID Key"), line.value("equipped", -1));
  }
}

TEST(AutoplayMenus, AFreshSaveClaimsTheFirstDayAndSpendsWhatItEarned) {
  TempDir data("autoplay-data");
  const json line = Line(AutoplayIn(data, {"--autoplay", "menus", "--seed", "1"}));
  ASSERT_FALSE(line.empty());
  std::vector<std::string> keys;
  for (const auto& member : line.items()) keys.push_back(member.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"mode", "seed", "today", "hero", "claims", "claimed", "levels", "items",
                                            "heroes", "equipped", "spent", "coinsBefore", "coinsAfter",
                                            "gemsBefore", "gemsAfter", "refused", "frames"}));
  EXPECT_EQ(line.value("mode", ""), "menus");
  EXPECT_EQ(line.value("seed", 0), 1);
  EXPECT_EQ(line.value("today", ""), "2026-01-01") << "without --today the calendar stands on its fixed day";
  // The first day: its calendar day, the first week's first reward, the day's four online
  // rewards (the walk stays open for their countdowns) and the day's five packs.
  EXPECT_EQ(Member(line, "claims", "calendar"), 1) << line.dump();
  EXPECT_EQ(Member(line, "claims", "firstWeek"), 1);
  EXPECT_EQ(Member(line, "claims", "online"), 4);
  EXPECT_EQ(Member(line, "claims", "pack"), 5);
  EXPECT_EQ(line.value("coinsBefore", -1), 0);
  EXPECT_EQ(line.value("gemsBefore", -1), 0);
  // What the claims paid buys the levels and items the settings ask for; a hero is beyond it.
  EXPECT_EQ(line.value("levels", 0), 3);
  EXPECT_EQ(line.value("items", 0), 3);
  EXPECT_EQ(line.value("heroes", json()), json::array());
  EXPECT_GE(line.value("equipped", -1), 0) << "a bought item is equipped";

  const auto saved = Saved(data);
  ExpectTheWalkAddsUp(line, saved);
  EXPECT_EQ(HeroLevel(saved, line.value("hero", 0)), 1 + line.value("levels", 0));
  EXPECT_EQ(Stock(saved), line.value("items", 0) + Member(line, "claimed", "items"))
      << "a fresh save's stock is what the walk bought and claimed";
}

TEST(AutoplayMenus, TheSameSaveDayAndSeedGiveTheSameLineAndADayClaimsOnce) {
  TempDir data("autoplay-data");
  const GameRun first = AutoplayIn(data, {"--autoplay", "menus", "--seed", "4", "--today", "2026-05-01"});
  const json firstLine = Line(first);
  EXPECT_EQ(Autoplay({"--autoplay", "menus", "--seed", "4", "--today", "2026-05-01"}).out, first.out)
      << "a fresh save with the same seed and day";

  // The same save twice over gives the same line; on the day already walked nothing of the
  // day's rewards is due any more.
  TempDir copy("autoplay-data");
  std::filesystem::copy(data.Path(), copy.Path(), std::filesystem::copy_options::recursive);
  const std::vector<std::string> again{"--autoplay", "menus", "--seed", "5", "--today", "2026-05-01"};
  const GameRun second = AutoplayIn(data, again);
  EXPECT_EQ(AutoplayIn(copy, again).out, second.out);
  const json line = Line(second);
  for (const char* kind : {"calendar", "firstWeek", "online", "pack"}) {
    EXPECT_EQ(Member(line, "claims", kind), 0) << kind << ": " << line.dump();
  }
  EXPECT_EQ(line.value("coinsBefore", -1), firstLine.value("coinsAfter", -2));
  EXPECT_EQ(line.value("gemsBefore", -1), firstLine.value("gemsAfter", -2));
  ExpectTheWalkAddsUp(line, Saved(data));

  // The next day brings the calendar's second day and the first week's second reward.
  const json next = Line(AutoplayIn(data, {"--autoplay", "menus", "--seed", "5", "--today", "2026-05-02"}));
  EXPECT_EQ(Member(next, "claims", "calendar"), 1) << next.dump();
  EXPECT_EQ(Member(next, "claims", "firstWeek"), 1);
  EXPECT_EQ(Member(next, "claims", "pack"), 5);
  const auto saved = Saved(data);
  ExpectTheWalkAddsUp(next, saved);
  EXPECT_EQ(SavedInt(saved, "Daily GameReward Key"), 2);
  EXPECT_EQ(SavedInt(saved, "First Time GameReward Key"), 2);
}

struct MoneyCase {
  const char* name;
  int coins;
  int gems;
  const char* paidIn;  // what the cheapest hero not owned (hero 2) is bought with
  int price;           // its price in that currency (the hero table's)
};

void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.name; }

class AutoplayMenusMoney : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(AutoplayMenusMoney, BuysTheCheapestHeroLevelsAndEquips) {
  const MoneyCase& c = GetParam();
  TempDir data("autoplay-data");
  const json firstDay = Line(AutoplayIn(data, {"--autoplay", "menus", "--seed", "2"}));
  const auto before = Saved(data);
  const int hero = firstDay.value("hero", 1);
  const int level = HeroLevel(before, hero);
  const int stock = Stock(before);
  GiveMoney(data, c.coins, c.gems);

  const json line = Line(AutoplayIn(data, {"--autoplay", "menus", "--seed", "2", "--today", "2026-01-02"}));
  EXPECT_EQ(line.value("coinsBefore", -1), c.coins) << line.dump();
  EXPECT_EQ(line.value("gemsBefore", -1), c.gems);
  EXPECT_EQ(line.value("heroes", json()), json::array({2})) << line.dump();
  EXPECT_GE(Member(line, "spent", c.paidIn), c.price) << line.dump();
  EXPECT_EQ(line.value("levels", 0), 3);
  EXPECT_EQ(line.value("items", 0), 3);
  EXPECT_GE(line.value("equipped", -1), 0);

  const auto saved = Saved(data);
  ExpectTheWalkAddsUp(line, saved);
  EXPECT_EQ(HeroLevel(saved, 2), 1) << "the bought hero is owned at level 1";
  EXPECT_EQ(HeroLevel(saved, hero), level + 3) << "the selected hero levelled";
  // Nothing is used between matches: the stock grew by what was bought and claimed.
  EXPECT_EQ(Stock(saved), stock + line.value("items", 0) + Member(line, "claimed", "items"));
}

const MoneyCase kMoney[] = {
    {"Coins", 100000, 0, "coins", 3000},
    {"GemsOnly", 0, 5000, "gems", 60},
};

INSTANTIATE_TEST_SUITE_P(Wallets, AutoplayMenusMoney, ::testing::ValuesIn(kMoney),
                         [](const auto& info) { return std::string(info.param.name); });

// The phone build's videos are the stand-in's, playing for their seconds on the engine's clock
// before the pack pays; the desktop build's pay at once. Both walks claim the same.
TEST(AutoplayMenus, ThePhoneBuildWatchesEachPacksVideoToItsEnd) {
  const json desktop = Line(Autoplay({"--autoplay", "menus", "--seed", "3"}));
  const json phone = Line(Autoplay({"--phone", "--autoplay", "menus", "--seed", "3"}));
  EXPECT_EQ(phone.value("claims", json()), desktop.value("claims", json())) << phone.dump();
  EXPECT_EQ(phone.value("coinsAfter", -1), desktop.value("coinsAfter", -2));
  // Five videos of the setting's five seconds, 60 frames each.
  EXPECT_GE(phone.value("frames", 0L), desktop.value("frames", 0L) + 5 * 5 * 60) << phone.dump();
}

}  // namespace
