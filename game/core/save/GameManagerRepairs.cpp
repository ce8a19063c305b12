// The repairs of a save whose values load but cannot be played on: whole numbers of the wrong
// type or out of range, the lists against their tables, hero levels, item stocks, quest and
// achievement progress, the selected hero and item, and the tournament bracket. Each repair
// writes the nearest playable value back and logs what it found.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/store/PlayerPrefs.hpp"
#include "game/core/data/TableLimits.hpp"
#include "game/core/save/GameManager.hpp"

namespace game {

namespace {

using engine::Log;
using engine::PlayerPrefs;
using engine::PrefKind;

// A whole number written out as text, nothing around it.
std::optional<long long> NumberInText(const std::string& text) {
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

int GameManager::ReadInt(std::string_view key, int firstRun, int low, int high) {
  std::optional<long long> read;
  std::string why;
  switch (PlayerPrefs::KindOf(key)) {
    case PrefKind::Int: {
      // Two different defaults come back only when the stored number is no int.
      const int value = PlayerPrefs::GetInt(key, 0);
      if (value == PlayerPrefs::GetInt(key, 1)) {
        read = value;
      } else {
        why = "holds a number beyond the integer range";
      }
      break;
    }
    case PrefKind::String: {
      const std::string text = PlayerPrefs::GetString(key);
      read = NumberInText(text);
      why = "is saved as the text \"" + text + "\"";
      break;
    }
    case PrefKind::Float: {
      const float value = PlayerPrefs::GetFloat(key);
      if (std::isfinite(value)) read = std::llround(value);
      why = "is saved as the fraction " + std::to_string(value);
      break;
    }
    case PrefKind::None:
      why = "is missing";
      break;
  }
  const int value = read ? static_cast<int>(std::clamp<long long>(*read, low, high)) : firstRun;
  if (why.empty() && value == *read) return value;
  if (why.empty()) {
    why =
        "holds " + std::to_string(*read) + ", outside " + std::to_string(low) + " to " + std::to_string(high);
  }
  WriteInt(key, value);
  Log::Warning("GameManager: \"", key, "\" ", why, "; it now holds ", value);
  return value;
}

void GameManager::FitListsToTables() {
  // Callers find an entry by its id (a quest counted, an item bought, a hero chosen) or by its
  // row: an entry of an id no row has is never found, a row without its entry is never counted,
  // and entries past the table only cost every save of the list. So each row gets the values of
  // the first saved entry of its id, or a new player's entry (the save of an older, shorter
  // table), in table order.
  const auto fit = [this](std::string_view key, auto& list, auto rows, auto id, auto assign) {
    using Entry = typename std::remove_reference_t<decltype(list)>::value_type;
    std::vector<bool> taken(rows.size(), false);
    std::size_t kept = 0;
    for (const Entry& entry : list) {
      const auto row = std::find_if(rows.begin(), rows.end(), [&](const Entry& r) { return r.*id == entry.*id; });
      if (row == rows.end()) continue;
      const auto at = static_cast<std::size_t>(row - rows.begin());
      if (taken[at]) continue;
      taken[at] = true;
      *row = entry;
      ++kept;
    }
    if (rows == list) return;
    const std::size_t had = list.size();
    (this->*assign)(rows);
    Log::Warning("GameManager: \"", key, "\" held ", had, " entries for ", rows.size(),
                 " table rows; rebuilt by id in table order: ", kept, " kept their values, ", had - kept,
                 " dropped (no row of their id, or one named before), ", rows.size() - kept,
                 " rows added with their first-run values");
  };
  fit(kHeroesKey, heroes_, FirstRunHeroes(0), &Hero::heroID, &GameManager::SetHeroes);
  fit(kItemsKey, items_, FirstRunItems(0), &ItemBuff::itemID, &GameManager::SetItems);
  fit(kQuestsKey, quests_, FirstRunQuests(0), &DailyQuest::id, &GameManager::SetQuests);
  fit(kAchievementsKey, achievements_, FirstRunAchievements(0), &Achievement::id, &GameManager::SetAchievements);
}

void GameManager::KeepStocksAndCountsInRange() {
  // A stock below 0 is an item the hero screen offers to equip and the match never uses, and the
  // shop's purchases only bring it nearer 0.
  bool stockChanged = false;
  for (ItemBuff& item : items_) {
    if (item.number >= 0) continue;
    Log::Warning("GameManager: item ", item.itemID, " of \"", kItemsKey, "\" held a stock of ", item.number,
                 "; it now holds 0");
    item.number = 0;
    stockChanged = true;
  }
  if (stockChanged) SetItems(items_);

  // Progress is counted up to its target and no further; beyond it the list shows 5/2. The lists
  // stand in table order here, entry i for row i.
  const auto toTargets = [this](std::string_view key, auto& list, const auto& rows, auto assign) {
    bool changed = false;
    for (std::size_t i = 0; i < list.size() && i < rows.size(); ++i) {
      if (list[i].value <= rows[i].number) continue;
      Log::Warning("GameManager: entry ", list[i].id, " of \"", key, "\" held ", list[i].value, ", past its target ",
                   rows[i].number, "; it now holds ", rows[i].number);
      list[i].value = rows[i].number;
      changed = true;
    }
    if (changed) (this->*assign)(list);
  };
  toTargets(kQuestsKey, quests_, Tables().questData.questData, &GameManager::SetQuests);
  toTargets(kAchievementsKey, achievements_, Tables().achievementData.achievementData, &GameManager::SetAchievements);
}

void GameManager::RepairHeroLevels() {
  // A level outside the table gives an owned hero no health and no damage; a locked hero has none.
  constexpr int kTopLevel = static_cast<int>(kHeroLevels);
  bool changed = false;
  for (Hero& hero : heroes_) {
    if (hero.locked) continue;
    const int level = std::clamp(hero.level, 1, kTopLevel);
    if (level == hero.level) continue;
    Log::Warning("GameManager: hero ", hero.heroID, " of \"", kHeroesKey, "\" stood at level ", hero.level,
                 ", outside 1 to ", kTopLevel, "; it is now at level ", level);
    hero.level = level;
    changed = true;
  }
  const auto owned = [](const Hero& hero) { return !hero.locked; };
  if (!heroes_.empty() && std::none_of(heroes_.begin(), heroes_.end(), owned)) {
    // Nobody to play with: the first hero comes back as a new player has it.
    Log::Warning("GameManager: \"", kHeroesKey, "\" owned no hero; hero ", heroes_.front().heroID,
                 " is owned again at level 1");
    heroes_.front().locked = false;
    heroes_.front().level = 1;
    changed = true;
  }
  if (changed) SetHeroes(heroes_);
}

void GameManager::KeepIndexesInRange() {
  const auto heroCount = static_cast<int>(heroes_.size());
  const auto owned = [this, heroCount](int id) {
    return id >= kFirstHeroID && id <= heroCount && !heroes_[static_cast<std::size_t>(id - 1)].locked;
  };
  if (heroCount > 0 && !owned(heroID_)) {
    // The nearest owned hero to the one named; a lower id first at equal distance.
    const int from = std::clamp(heroID_, kFirstHeroID, heroCount);
    int chosen = kFirstHeroID;
    for (int d = 0; d < heroCount; ++d) {
      if (owned(from - d)) {
        chosen = from - d;
        break;
      }
      if (owned(from + d)) {
        chosen = from + d;
        break;
      }
    }
    const bool inRoster = heroID_ >= kFirstHeroID && heroID_ <= heroCount;
    Log::Warning(
        "GameManager: \"", kHeroIDKey, "\" ", heroID_,
        inRoster ? " names a hero that is not owned" : " names no hero of " + std::to_string(heroCount),
        "; hero ", chosen, " is selected");
    SetHeroID(chosen);
  }
  const auto itemCount = static_cast<long long>(items_.size());
  if (itemID_ < kNoItem || itemID_ >= itemCount) {
    Log::Warning("GameManager: \"", kItemIDKey, "\" ", itemID_, " names no item of ", itemCount,
                 "; no item is equipped");
    SetItemID(kNoItem);
  } else if (itemID_ != kNoItem && items_[static_cast<std::size_t>(itemID_)].number <= 0) {
    // The hero screen equips only an item in stock, and the last one used takes it off.
    Log::Warning("GameManager: \"", kItemIDKey, "\" ", itemID_, " names an item out of stock; no item is equipped");
    SetItemID(kNoItem);
  }
}

bool GameManager::TournamentPlayable(std::string* why) const {
  const auto fail = [why](std::string reason) {
    if (why != nullptr) *why = std::move(reason);
    return false;
  };
  if (round1HeroesTournament_.empty()) return true;
  constexpr int kWon = static_cast<int>(kTournamentRounds);
  if (roundTounament_ < 0 || roundTounament_ > kWon) {
    return fail("its round " + std::to_string(roundTounament_) + " is outside 0 to " + std::to_string(kWon));
  }
  const std::vector<int>* rounds[] = {&round1HeroesTournament_, &round2HeroesTournament_,
                                      &round3HeroesTournament_, &round4HeroesTournament_};
  const int last = std::min(roundTounament_, kWon - 1);
  for (int r = 0; r <= last; ++r) {
    const std::vector<int>& list = *rounds[static_cast<std::size_t>(r)];
    const std::size_t wanted = kBracketEntrants >> r;
    if (list.size() != wanted) {
      return fail("round " + std::to_string(r + 1) + " holds " + std::to_string(list.size()) +
                  " heroes, not " + std::to_string(wanted));
    }
    for (int id : list) {
      if (id < 1 || id > kHeroCount)
        return fail("round " + std::to_string(r + 1) + " names hero " + std::to_string(id));
    }
  }
  return true;
}

void GameManager::RepairBracket() {
  std::string why;
  if (TournamentPlayable(&why)) {
    // With no bracket the round is left for the next draw, unless it is no round at all.
    if (roundTounament_ >= 0 && roundTounament_ <= static_cast<int>(kTournamentRounds)) return;
    why = "its round " + std::to_string(roundTounament_) + " is outside 0 to " +
          std::to_string(kTournamentRounds);
  }
  Log::Warning("GameManager: the tournament bracket cannot be played (", why,
               "); it is discarded and the next visit draws a new one");
  SetRound1HeroesTournament({});
  SetRoundTounament(0);
}

}  // namespace game
