// The repairs of a save whose values load but cannot be played on: whole numbers of the wrong
// type or out of range, hero levels, the selected hero and item, and the tournament bracket.
// Each repair writes the nearest playable value back and logs what it found.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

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
