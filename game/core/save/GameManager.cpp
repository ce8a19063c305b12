// Loading, the first-run save, the daily reset and the repairs of a damaged save.
#include "game/core/save/GameManager.hpp"

#include <limits>
#include <climits>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/json/JsonHelper.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "game/core/data/TableLimits.hpp"
#include "game/core/save/SaveEncoding.hpp"

namespace game {

namespace {

using engine::JsonHelper;
using engine::Log;
using engine::PlayerPrefs;
using engine::PrefKind;

// Fills the manager's fields from the preference store at start-up, or creates the save when the
// marker key is absent. Loading works in two passes: every key is read into its field first, then
// the repair steps compare fields with the tables and with each other. Nearly every change goes
// through a setter, which updates the field and writes the key through WriteInt or WriteString,
// where the observer is told. The daily reset runs last, on values already loaded and repaired.
const GameTables& NoTables() {
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid. Loops over its rows simply run zero times.
  static const GameTables empty;
  return empty;
}

}  // namespace

// The name must stay the same between runs. Under a new name the marker would not be found, and
// FirstTimePlayer would write a first-run save over the existing progress.
GameManager::GameManager(std::string firstPlay) : FirstPlay(std::move(firstPlay)) {}

// Looked up on each call, so tables set later are picked up, and callers need no null check.
const GameTables& GameManager::Tables() const { return tables_ != nullptr ? *tables_ : NoTables(); }

void GameManager::OnStart() {
  // The second test lets the registered instance start again without destroying itself. Neither
  // branch returns, so a second copy also goes on to the load step below.
  if (ins != nullptr && ins != this) {
    engine::GameObject::Destroy(gameObject());
  } else {
    ins = this;
    gameObject()->SetDomain(engine::TimeDomain::Interface);
    engine::GameObject::DontDestroyOnLoad(gameObject());
  }
  FirstTimePlayer();
}

void GameManager::OnDestroy() {
  // A second copy being destroyed must leave the pointer to the surviving instance alone.
  if (ins == this) ins = nullptr;
}

void GameManager::FirstTimePlayer() {
  // Only logged: the start goes on with the empty tables, and the plain numbers and dates are
  // still loaded or written.
  if (tables_ == nullptr) {
    Log::Error("GameManager: no designer tables were set before the start; the hero, item, quest and "
               "achievement lists get no rows");
  }
  // The first-run save, or a load with its repairs and the daily reset, lands whole.
  const PlayerPrefs::Group whole;
  // Only presence counts; the 0 stored under the marker is not read here. The first-run branch
  // needs no daily reset, because it stores today's date and fresh quests itself.
  if (PlayerPrefs::HasKey(FirstPlay)) {
    Load();
    DailyReset();
  } else {
    WriteFirstRun();
  }
}

void GameManager::ResetQuest() {
  // Clearing first keeps a repeated call from doubling the entries.
  quests_.clear();
  for (const QuestInfo& row : Tables().questData.questData) {
    quests_.push_back(DailyQuest{row.questID, 0, false});
    // Passing the field itself skips the copy in Store. With three quest rows the key is written
    // three times, holding one, two and then three entries.
    SetQuests(quests_);
  }
}

// --- first-run values --------------------------------------------------------------------------

std::vector<Hero> GameManager::FirstRunHeroes(std::size_t from) const {
  const std::vector<HeroInfor>& rows = Tables().heroData.heroData;
  std::vector<Hero> list;
  // Starts at row `from`, so 2 with five rows gives rows 2, 3 and 4, and a value at or past the
  // end gives an empty list. The test for the first hero uses the table row, not the place in the
  // result: a list started at 1 holds no owned hero.
  for (std::size_t i = from; i < rows.size(); ++i) {
    // The first hero is the one a new player owns.
    list.push_back(i == 0 ? Hero{rows[i].heroID, false, 1} : Hero{rows[i].heroID, true, 0});
  }
  return list;
}

std::vector<ItemBuff> GameManager::FirstRunItems(std::size_t from) const {
  std::vector<ItemBuff> list;
  // An item's id is its row index, unlike the other lists, which take the id from the row.
  // Inserting a row in the middle therefore gives the later items ids that saved entries already
  // use for their neighbours.
  for (std::size_t i = from; i < Tables().itemData.itemData.size(); ++i) list.push_back(ItemBuff{static_cast<int>(i), 0});
  return list;
}

std::vector<DailyQuest> GameManager::FirstRunQuests(std::size_t from) const {
  const std::vector<QuestInfo>& rows = Tables().questData.questData;
  std::vector<DailyQuest> list;
  for (std::size_t i = from; i < rows.size(); ++i) list.push_back(DailyQuest{rows[i].questID, 0, false});
  return list;
}

std::vector<Achievement> GameManager::FirstRunAchievements(std::size_t from) const {
  const std::vector<AchievementInfo>& rows = Tables().achievementData.achievementData;
  std::vector<Achievement> list;
  for (std::size_t i = from; i < rows.size(); ++i) list.push_back(Achievement{rows[i].achievementID, 0, false});
  return list;
}

// --- the first run -----------------------------------------------------------------------------

void GameManager::WriteFirstRun() {
  // The marker goes first; the caller's group makes the whole save land at once.
  WriteInt(FirstPlay, 0);
  SetOnlineReward(0);
  SetTimeResetQuest(engine::Clock::Today());
  SetTimeLastDailyReward(kFirstRewardDate);
  // The empty lists are written even though most are filled below: a table without rows would
  // otherwise leave its key absent, and the next load would report it as missing. They also empty
  // the fields, so the appends start from nothing.
  SetHeroes({});
  SetWeapons({});
  SetArmors({});
  SetItems({});
  SetQuests({});
  SetCountOnline(kOnlineCountdown);
  SetAchievements({});
  SetTimeLast7DaysReward(kFirstRewardDate);
  SetRandomReward(0);
  for (const Achievement& entry : FirstRunAchievements(0)) {
    // The entry goes into the field before the setter is called, since the setter only writes what
    // the field holds.
    achievements_.push_back(entry);
    SetAchievements(achievements_);
  }
  for (const Hero& entry : FirstRunHeroes(0)) {
    heroes_.push_back(entry);
    SetHeroes(heroes_);
  }
  SetRound1HeroesTournament({});
  SetRound2HeroesTournament({});
  SetRound3HeroesTournament({});
  SetRound4HeroesTournament({});
  SetRoundTounament(0);
  for (const ItemBuff& entry : FirstRunItems(0)) {
    items_.push_back(entry);
    SetItems(items_);
  }
  ResetQuest();
  SetItemID(kNoItem);
  SetLevelCampaign(0);
  // This is a fixed id, while the owned hero is whichever one stands in row 0. The two agree only
  // as long as the hero table lists this id first.
  SetHeroID(kFirstHeroID);
  SetCoin(0);
  SetGem(0);
  SetDailyReward(0);
  SetFirstTimeReward(0);
}

// --- loading -----------------------------------------------------------------------------------

void GameManager::Load() {
  // A text key through `decode`; missing, stored as a number or unreadable, it gets `firstRun`.
  const auto readText = [this](std::string_view key, auto& field, auto firstRun, auto decode, auto encode) {
    // The kind is checked before reading, so a number stored under a text key is reported as such
    // instead of being decoded.
    const PrefKind kind = PlayerPrefs::KindOf(key);
    if (kind == PrefKind::String) {
      const std::string text = PlayerPrefs::GetString(key);
      // The decoder's result is empty on failure; the field is only touched once a whole value has
      // been decoded.
      if (auto value = decode(text, key)) {
        field = std::move(*value);
        return;
      }
      field = std::move(firstRun);
      // Encoded from the field because `firstRun` has just been moved from. The old text goes into
      // the log, as the write replaces it in the store.
      Repair(key, encode(field), "is unreadable (it held " + text + ")");
      return;
    }
    field = std::move(firstRun);
    Repair(key, encode(field), kind == PrefKind::None ? "is missing" : "is not saved as text");
  };
  // The entry type is taken from the field, so one helper serves the record lists and the plain id
  // lists alike.
  const auto readList = [&readText](std::string_view key, auto& field, auto firstRun) {
    using Entry = typename std::remove_reference_t<decltype(field)>::value_type;
    readText(
        key, field, std::move(firstRun),
        [](std::string_view text, std::string_view what) { return JsonHelper::FromJson<Entry>(text, what); },
        [](const auto& list) { return JsonHelper::ToJson(list); });
  };
  const auto readDate = [&readText](std::string_view key, engine::Date& field, engine::Date firstRun) {
    readText(
        key, field, firstRun, [](std::string_view text, std::string_view what) { return DecodeDate(text, what); },
        [](const engine::Date& date) { return EncodeDate(date); });
  };

  // The full int range switches off the limits in ReadInt. Keys read with it are still repaired
  // when missing or of the wrong type, but their range depends on other values or is checked in a
  // later step.
  constexpr int kAny = std::numeric_limits<int>::min();
  constexpr int kMost = std::numeric_limits<int>::max();
  onlineReward_ = ReadInt(kOnlineRewardKey, 0, 0, static_cast<int>(kOnlineRewards));
  readList(kHeroesKey, heroes_, FirstRunHeroes(0));
  readList(kWeaponsKey, weapons_, std::vector<WeaponItem>{});
  readList(kArmorsKey, armors_, std::vector<ArmorItem>{});
  // Checked against the roster below, once the roster is complete.
  heroID_ = ReadInt(kHeroIDKey, kFirstHeroID, kAny, kMost);
  gem_ = ReadInt(kGemKey, 0, 0, kMost);
  coin_ = ReadInt(kCoinKey, 0, 0, kMost);
  levelCampaign_ = ReadInt(kLevelCampaignKey, 0, 0, static_cast<int>(kCampaignLevels));
  readList(kItemsKey, items_, FirstRunItems(0));
  itemID_ = ReadInt(kItemIDKey, kNoItem, kAny, kMost);
  // A missing or unreadable date becomes today, so the daily reset that follows finds nothing to
  // do and the loaded quests keep their progress.
  readDate(kTimeResetQuestKey, timeResetQuest_, engine::Clock::Today());
  readDate(kTimeLastDailyRewardKey, timeLastDailyReward_, kFirstRewardDate);
  readList(kQuestsKey, quests_, FirstRunQuests(0));
  dailyReward_ = ReadInt(kDailyRewardKey, 0, kAny, kMost);
  readText(
      kCountOnlineKey, countOnline_, kOnlineCountdown,
      [](std::string_view text, std::string_view what) { return DecodeSpan(text, kOnlineCountdown, what); },
      [](TimeSpan span) { return EncodeSpan(span); });
  readList(kAchievementsKey, achievements_, FirstRunAchievements(0));
  firstTimeReward_ = ReadInt(kFirstTimeRewardKey, 0, kAny, kMost);
  readDate(kTimeLast7DaysRewardKey, timeLast7DaysReward_, kFirstRewardDate);
  // Checked with the bracket below.
  roundTounament_ = ReadInt(kRoundKey, 0, kAny, kMost);
  readList(kRound1Key, round1HeroesTournament_, std::vector<int>{});
  readList(kRound2Key, round2HeroesTournament_, std::vector<int>{});
  readList(kRound3Key, round3HeroesTournament_, std::vector<int>{});
  readList(kRound4Key, round4HeroesTournament_, std::vector<int>{});
  randomReward_ = ReadInt(kRandomRewardKey, 0, kAny, kMost);

  // Lists first: a selected hero is checked against the roster as it stands after new heroes,
  // and the equipped item against its stock once stocks are repaired.
  FitListsToTables();
  RepairHeroLevels();
  KeepStocksAndCountsInRange();
  KeepIndexesInRange();
  RepairBracket();
  KeepRewardCountsInRange();
}

void GameManager::KeepRewardCountsInRange() {
  // A count outside its calendar would offer a day that does not exist (a first week at 8
  // keeps its control on the home panel and reads past the seventh day).
  const auto keep = [](std::string_view key, int value, int lowest, int highest, auto set, GameManager& self) {
    // Both ends are allowed values. With a range from 0, a saved -3 becomes 0, and a value above
    // the highest becomes the highest.
    if (value >= lowest && value <= highest) return;
    const int repaired = value < lowest ? lowest : highest;
    Log::Warning("GameManager: \"", key, "\" ", value, " is outside ", lowest, " to ", highest, "; it now holds ",
                 repaired);
    (self.*set)(repaired);
  };
  // Repairs go through the setter, so the field and its key change together.
  keep(kDailyRewardKey, dailyReward_, 0, static_cast<int>(kCalendarDays), &GameManager::SetDailyReward, *this);
  keep(kFirstTimeRewardKey, firstTimeReward_, 0, static_cast<int>(kFirstTimeDays), &GameManager::SetFirstTimeReward,
       *this);
  // With no upper limit in practice, only a negative count is repaired here.
  keep(kRandomRewardKey, randomReward_, 0, INT_MAX, &GameManager::SetRandomReward, *this);
}

void GameManager::DailyReset() {
  // Read once, so the date compared and the date stored are the same even if midnight passes in
  // between.
  const engine::Date today = engine::Clock::Today();
  // Tests for a different day, not a later one: a clock set back to yesterday also resets. A
  // second start on the same day changes nothing.
  if (timeResetQuest_ == today) return;
  ResetQuest();
  SetOnlineReward(0);
  // In memory only: the online countdown writes the key as it runs.
  countOnline_ = kOnlineCountdown;
  SetRandomReward(0);
  SetTimeResetQuest(today);
}

// --- writing -----------------------------------------------------------------------------------

void GameManager::WriteInt(std::string_view key, int value) {
  PlayerPrefs::SetInt(key, value);
  // The observer is optional, and calling an empty std::function would throw. It runs after the
  // store has the value; a setter called from inside it would call it again.
  if (writeObserver_) writeObserver_(key);
}

void GameManager::WriteString(std::string_view key, const std::string& text) {
  PlayerPrefs::SetString(key, text);
  if (writeObserver_) writeObserver_(key);
}

void GameManager::Repair(std::string_view key, const std::string& firstRunText, std::string_view why) {
  // Changes only the stored key. The caller must already have put the same value in the field, or
  // the two would differ until the next load.
  WriteString(key, firstRunText);
  Log::Warning("GameManager: \"", key, "\" ", why, "; it now holds its first-run value ", firstRunText);
}

namespace {
// Assigning a list to itself (the usual way to save one changed entry) must not copy it away.
template <class List>
void Store(List& field, const List& value) {
  // Compares addresses, not contents: an equal list held elsewhere is still copied.
  if (&field != &value) field = value;
}
}  // namespace

void GameManager::SetHeroes(const std::vector<Hero>& list) {
  // The key is written even when nothing was copied; that is what saves an entry changed in place
  // through Heroes(). The other list setters work the same way.
  Store(heroes_, list);
  WriteList(kHeroesKey, heroes_);
}
void GameManager::SetWeapons(const std::vector<WeaponItem>& list) {
  Store(weapons_, list);
  WriteList(kWeaponsKey, weapons_);
}
void GameManager::SetArmors(const std::vector<ArmorItem>& list) {
  Store(armors_, list);
  WriteList(kArmorsKey, armors_);
}
void GameManager::SetItems(const std::vector<ItemBuff>& list) {
  Store(items_, list);
  WriteList(kItemsKey, items_);
}
void GameManager::SetQuests(const std::vector<DailyQuest>& list) {
  Store(quests_, list);
  WriteList(kQuestsKey, quests_);
}
void GameManager::SetAchievements(const std::vector<Achievement>& list) {
  Store(achievements_, list);
  WriteList(kAchievementsKey, achievements_);
}
void GameManager::SetRound1HeroesTournament(const std::vector<int>& list) {
  Store(round1HeroesTournament_, list);
  WriteList(kRound1Key, round1HeroesTournament_);
}
void GameManager::SetRound2HeroesTournament(const std::vector<int>& list) {
  Store(round2HeroesTournament_, list);
  WriteList(kRound2Key, round2HeroesTournament_);
}
void GameManager::SetRound3HeroesTournament(const std::vector<int>& list) {
  Store(round3HeroesTournament_, list);
  WriteList(kRound3Key, round3HeroesTournament_);
}
void GameManager::SetRound4HeroesTournament(const std::vector<int>& list) {
  Store(round4HeroesTournament_, list);
  WriteList(kRound4Key, round4HeroesTournament_);
}
void GameManager::SetRoundTounament(int value) {
  // The number setters store what they are given, without limits; the ranges are applied when
  // loading.
  roundTounament_ = value;
  WriteInt(kRoundKey, value);
}
void GameManager::SetRandomReward(int value) {
  randomReward_ = value;
  WriteInt(kRandomRewardKey, value);
}
void GameManager::SetTimeResetQuest(const engine::Date& value) {
  timeResetQuest_ = value;
  WriteString(kTimeResetQuestKey, EncodeDate(value));
}
void GameManager::SetTimeLastDailyReward(const engine::Date& value) {
  timeLastDailyReward_ = value;
  WriteString(kTimeLastDailyRewardKey, EncodeDate(value));
}
void GameManager::SetTimeLast7DaysReward(const engine::Date& value) {
  timeLast7DaysReward_ = value;
  WriteString(kTimeLast7DaysRewardKey, EncodeDate(value));
}
void GameManager::SetCountOnline(TimeSpan value) {
  countOnline_ = value;
  // Shares the reused text with WriteList, so repeated countdown writes can keep its room. Its
  // content lasts only until the next list or span is saved.
  WriteSpan(listText_, value);
  WriteString(kCountOnlineKey, listText_);
}
void GameManager::SetOnlineReward(int value) {
  onlineReward_ = value;
  WriteInt(kOnlineRewardKey, value);
}
void GameManager::SetItemID(int value) {
  itemID_ = value;
  WriteInt(kItemIDKey, value);
}
void GameManager::SetHeroID(int value) {
  heroID_ = value;
  WriteInt(kHeroIDKey, value);
}
void GameManager::SetCoin(int value) {
  // Callers must keep the sum between 0 and the int maximum themselves. A negative balance would
  // stay in use for the session and become 0 at the next load.
  coin_ = value;
  WriteInt(kCoinKey, value);
}
void GameManager::SetGem(int value) {
  gem_ = value;
  WriteInt(kGemKey, value);
}
void GameManager::SetLevelCampaign(int value) {
  levelCampaign_ = value;
  WriteInt(kLevelCampaignKey, value);
}
void GameManager::SetDailyReward(int value) {
  dailyReward_ = value;
  WriteInt(kDailyRewardKey, value);
}
void GameManager::SetFirstTimeReward(int value) {
  firstTimeReward_ = value;
  WriteInt(kFirstTimeRewardKey, value);
}

}  // namespace game
