// What `game --autoplay` was asked to play, and the mode names of its command line and its line.
#pragma once

#include <optional>
#include <string_view>

#include "game/core/match/GameMode.hpp"

namespace game {

// What an autoplay run plays: one of the game's three modes, or a duel of two chosen heroes on
// the tournament's match start; or no match at all, a walk through the menus between matches.
enum class AutoplayMode { Campaign, Survival, Tournament, Duel, Menus };

struct AutoplayRequest final {
  static constexpr int kNoHero = 0;

  AutoplayMode mode = AutoplayMode::Campaign;
  int level = 1;  // the campaign level, counted from 1
  // The user's hero (a hero id), owned for the run at `heroLevel`; kNoHero keeps the save's.
  int hero = kNoHero;
  int heroLevel = 1;
  // The duel's computer hero, its behaviour level (from 1) and its hero level.
  int enemy = kNoHero;
  int ai = 1;
  int enemyLevel = 1;
  // The calendar stands still on one day, so a run replays whatever the date; --today names
  // another day instead.
  bool fixedDay = true;
  // The random generator's seed of the run (--seed), written on the menus walk's line.
  long long seed = 0;
};

[[nodiscard]] constexpr std::string_view AutoplayModeName(AutoplayMode mode) {
  switch (mode) {
    case AutoplayMode::Campaign:
      return "campaign";
    case AutoplayMode::Survival:
      return "survival";
    case AutoplayMode::Tournament:
      return "tournament";
    case AutoplayMode::Duel:
      return "duel";
    case AutoplayMode::Menus:
      return "menus";
  }
  return "";
}

[[nodiscard]] constexpr std::optional<AutoplayMode> AutoplayModeOf(std::string_view name) {
  for (AutoplayMode mode : {AutoplayMode::Campaign, AutoplayMode::Survival, AutoplayMode::Tournament,
                            AutoplayMode::Duel, AutoplayMode::Menus}) {
    if (AutoplayModeName(mode) == name) return mode;
  }
  return std::nullopt;
}

}  // namespace game
