// The saved progress: every value that survives a restart, each kept under its own key of the
// preference store (numbers as int entries; lists, dates and spans as JSON text).
//
// Property convention: `X()` returns the value (a list by live reference) and `SetX(value)`
// stores the field and writes its key at once; there is no separate save step. To change one
// entry of a list, take the list from `X()`, change the entry and pass the same list to
// `SetX` (the whole list is written).
//
// At start-up the manager loads every key, or writes the first-run save when the first-run marker
// is missing; either is one transaction of the store. A damaged save never stops the game: a
// value that is missing or unreadable gets its first-run value, a number outside what the game
// can play on is brought to the nearest value it can (hero levels 1 to 50, balances and item
// stocks from 0, quest and achievement progress up to its target, the campaign inside its levels,
// the online rewards 0 to 4 and the countdown to the next one within its five minutes, the
// calendar's, the first week's and the random reward's counts inside their ranges), each list is
// rebuilt from its table by id (one entry per row, in table order, keeping the saved values of
// the entries that match a row, first-run entries for the rows no entry matches), the selected
// hero is an owned one and the equipped item one in stock, and a tournament bracket that cannot
// be played is discarded (the next visit draws a new one); each repair is written back and
// logged.
//
// Values that belong together (a bracket and its round, a win and what it pays) are written by
// their callers inside one engine::PlayerPrefs::Group, so a crash leaves the old or the new state.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Component.hpp"
#include "engine/json/JsonHelper.hpp"
#include "game/core/data/GameTables.hpp"
#include "game/core/save/SavedRecords.hpp"
#include "game/core/save/TimeSpan.hpp"

namespace game {

class GameManager final : public engine::Component {
 public:
  inline static GameManager* ins = nullptr;

  // Keys of the saved values.
  static constexpr std::string_view kHeroesKey = "Heroes Key";
  static constexpr std::string_view kWeaponsKey = "Weapon Key";
  static constexpr std::string_view kArmorsKey = "Armors Key";
  static constexpr std::string_view kItemsKey = "Item Key";
  static constexpr std::string_view kQuestsKey = "Quest Key";
  static constexpr std::string_view kAchievementsKey = "Achievement Key";
  static constexpr std::string_view kRound1Key = "Round 1 Tournament Key";
  static constexpr std::string_view kRound2Key = "Round 2 Tournament Key";
  static constexpr std::string_view kRound3Key = "Round 3 Tournament Key";
  static constexpr std::string_view kRound4Key = "Round 4 Tournament Key";
  static constexpr std::string_view kRoundKey = "Round Key";
  static constexpr std::string_view kRandomRewardKey = "Random Reward Key";
  static constexpr std::string_view kTimeResetQuestKey = "Time Quest Key";
  static constexpr std::string_view kTimeLastDailyRewardKey = "Last Daily GameReward Key";
  static constexpr std::string_view kTimeLast7DaysRewardKey = "Time Last 7 Days GameReward Key";
  static constexpr std::string_view kCountOnlineKey = "Count Online Key";
  static constexpr std::string_view kOnlineRewardKey = "Online GameReward Key";
  static constexpr std::string_view kItemIDKey = "Item ID Key";
  static constexpr std::string_view kHeroIDKey = "Hero ID Key";
  static constexpr std::string_view kCoinKey = "Coin Key";
  static constexpr std::string_view kGemKey = "Gem Key";
  static constexpr std::string_view kLevelCampaignKey = "Campaign Key";
  static constexpr std::string_view kDailyRewardKey = "Daily GameReward Key";
  static constexpr std::string_view kFirstTimeRewardKey = "First Time GameReward Key";

  // First-run values that are part of the save format.
  static constexpr engine::Date kFirstRewardDate{2019, 9, 2};
  static constexpr TimeSpan kOnlineCountdown = TimeSpan::FromParts(0, 5, 0);
  static constexpr int kNoItem = -1;
  static constexpr int kFirstHeroID = 1;
  // The bracket's first round; each later round holds half the heroes of the one before.
  static constexpr std::size_t kBracketEntrants = 16;

  // `firstPlay` names the first-run marker key (a designer value).
  explicit GameManager(std::string firstPlay = "FirstPlay");
  GameManager(const GameManager&) = delete;
  GameManager& operator=(const GameManager&) = delete;

  // Name of the first-run marker key; only the key's presence matters.
  std::string FirstPlay;

  // The designer tables the first-run save and the repairs are built from. The start-up code sets
  // them (the match controller's tables) before OnStart; without them the lists have no rows.
  void SetTables(const GameTables* tables) { tables_ = tables; }

  // Called by the start-up component: the single instance stays across scene loads, a second
  // copy destroys its own object; both then run the load step.
  void OnStart();
  // The load step: load every key and do the daily reset, or write the first-run save.
  void FirstTimePlayer();
  // Today's quests back to zero, one entry per quest row; the key is written after every append.
  void ResetQuest();

  // Whether the tournament screen can play the saved bracket: none runs (a new one is drawn), or
  // the round is 0 to 4 and every round up to it holds its full list of hero ids. Else false,
  // with the reason in `why` when given.
  [[nodiscard]] bool TournamentPlayable(std::string* why = nullptr) const;

  // Every key write, in order (tests watch the first-run order through it).
  void SetWriteObserver(std::function<void(std::string_view key)> observer) { writeObserver_ = std::move(observer); }

  void OnDestroy() override;

  // Saved values, in their declared order.
  [[nodiscard]] std::vector<Hero>& Heroes() { return heroes_; }
  [[nodiscard]] const std::vector<Hero>& Heroes() const { return heroes_; }
  void SetHeroes(const std::vector<Hero>& list);
  [[nodiscard]] std::vector<WeaponItem>& Weapons() { return weapons_; }
  [[nodiscard]] const std::vector<WeaponItem>& Weapons() const { return weapons_; }
  void SetWeapons(const std::vector<WeaponItem>& list);
  [[nodiscard]] std::vector<ArmorItem>& Armors() { return armors_; }
  [[nodiscard]] const std::vector<ArmorItem>& Armors() const { return armors_; }
  void SetArmors(const std::vector<ArmorItem>& list);
  [[nodiscard]] std::vector<ItemBuff>& Items() { return items_; }
  [[nodiscard]] const std::vector<ItemBuff>& Items() const { return items_; }
  void SetItems(const std::vector<ItemBuff>& list);
  [[nodiscard]] std::vector<DailyQuest>& Quests() { return quests_; }
  [[nodiscard]] const std::vector<DailyQuest>& Quests() const { return quests_; }
  void SetQuests(const std::vector<DailyQuest>& list);
  [[nodiscard]] std::vector<Achievement>& Achievements() { return achievements_; }
  [[nodiscard]] const std::vector<Achievement>& Achievements() const { return achievements_; }
  void SetAchievements(const std::vector<Achievement>& list);
  [[nodiscard]] std::vector<int>& Round1HeroesTournament() { return round1HeroesTournament_; }
  [[nodiscard]] const std::vector<int>& Round1HeroesTournament() const { return round1HeroesTournament_; }
  void SetRound1HeroesTournament(const std::vector<int>& list);
  [[nodiscard]] std::vector<int>& Round2HeroesTournament() { return round2HeroesTournament_; }
  [[nodiscard]] const std::vector<int>& Round2HeroesTournament() const { return round2HeroesTournament_; }
  void SetRound2HeroesTournament(const std::vector<int>& list);
  [[nodiscard]] std::vector<int>& Round3HeroesTournament() { return round3HeroesTournament_; }
  [[nodiscard]] const std::vector<int>& Round3HeroesTournament() const { return round3HeroesTournament_; }
  void SetRound3HeroesTournament(const std::vector<int>& list);
  [[nodiscard]] std::vector<int>& Round4HeroesTournament() { return round4HeroesTournament_; }
  [[nodiscard]] const std::vector<int>& Round4HeroesTournament() const { return round4HeroesTournament_; }
  void SetRound4HeroesTournament(const std::vector<int>& list);
  [[nodiscard]] int RoundTounament() const { return roundTounament_; }
  void SetRoundTounament(int value);
  [[nodiscard]] int RandomReward() const { return randomReward_; }
  void SetRandomReward(int value);
  [[nodiscard]] engine::Date TimeResetQuest() const { return timeResetQuest_; }
  void SetTimeResetQuest(const engine::Date& value);
  [[nodiscard]] engine::Date TimeLastDailyReward() const { return timeLastDailyReward_; }
  void SetTimeLastDailyReward(const engine::Date& value);
  [[nodiscard]] engine::Date TimeLast7DaysReward() const { return timeLast7DaysReward_; }
  void SetTimeLast7DaysReward(const engine::Date& value);
  [[nodiscard]] TimeSpan CountOnline() const { return countOnline_; }
  void SetCountOnline(TimeSpan value);
  [[nodiscard]] int OnlineReward() const { return onlineReward_; }
  void SetOnlineReward(int value);
  [[nodiscard]] int ItemID() const { return itemID_; }
  void SetItemID(int value);
  [[nodiscard]] int HeroID() const { return heroID_; }
  void SetHeroID(int value);
  [[nodiscard]] int Coin() const { return coin_; }
  void SetCoin(int value);
  [[nodiscard]] int Gem() const { return gem_; }
  void SetGem(int value);
  [[nodiscard]] int LevelCampaign() const { return levelCampaign_; }
  void SetLevelCampaign(int value);
  [[nodiscard]] int DailyReward() const { return dailyReward_; }
  void SetDailyReward(int value);
  [[nodiscard]] int FirstTimeReward() const { return firstTimeReward_; }
  void SetFirstTimeReward(int value);

 private:
  [[nodiscard]] const GameTables& Tables() const;
  [[nodiscard]] std::vector<Hero> FirstRunHeroes(std::size_t from) const;
  [[nodiscard]] std::vector<ItemBuff> FirstRunItems(std::size_t from) const;
  [[nodiscard]] std::vector<DailyQuest> FirstRunQuests(std::size_t from) const;
  [[nodiscard]] std::vector<Achievement> FirstRunAchievements(std::size_t from) const;

  void Load();
  void WriteFirstRun();
  // The four table lists, entry by entry by id (GameManagerRepairs.cpp).
  void FitListsToTables();
  // The repairs of values that load but cannot be played on (GameManagerRepairs.cpp).
  // A whole-number key: missing or of another type it gets the number it holds as text, or else
  // `firstRun`; outside `low` to `high` the nearest of the two.
  [[nodiscard]] int ReadInt(std::string_view key, int firstRun, int low, int high);
  void RepairHeroLevels();
  void KeepStocksAndCountsInRange();
  void KeepIndexesInRange();
  void RepairBracket();
  void KeepRewardCountsInRange();
  void DailyReset();

  void WriteInt(std::string_view key, int value);
  void WriteString(std::string_view key, const std::string& text);
  // Saves a list through one reused text, so the lists counted during play (quests and
  // achievements at every hit) write without asking for memory.
  template <class T>
  void WriteList(std::string_view key, const std::vector<T>& list) {
    engine::JsonHelper::WriteJson(listText_, list);
    WriteString(key, listText_);
  }
  // A missing or unreadable key with the marker present: first-run value, written, logged.
  void Repair(std::string_view key, const std::string& firstRunText, std::string_view why);

  std::vector<Hero> heroes_;
  std::vector<WeaponItem> weapons_;
  std::vector<ArmorItem> armors_;
  std::vector<ItemBuff> items_;
  std::vector<DailyQuest> quests_;
  std::vector<Achievement> achievements_;
  std::vector<int> round1HeroesTournament_;
  std::vector<int> round2HeroesTournament_;
  std::vector<int> round3HeroesTournament_;
  std::vector<int> round4HeroesTournament_;
  std::string listText_;  // the text of the last list saved, kept for its room
  int roundTounament_ = 0;
  int randomReward_ = 0;
  engine::Date timeResetQuest_{};
  engine::Date timeLastDailyReward_ = kFirstRewardDate;
  engine::Date timeLast7DaysReward_ = kFirstRewardDate;
  TimeSpan countOnline_ = kOnlineCountdown;
  int onlineReward_ = 0;
  int itemID_ = kNoItem;
  int heroID_ = kFirstHeroID;
  int coin_ = 0;
  int gem_ = 0;
  int levelCampaign_ = 0;
  int dailyReward_ = 0;
  int firstTimeReward_ = 0;

  const GameTables* tables_ = nullptr;
  std::function<void(std::string_view)> writeObserver_;
};

}  // namespace game
