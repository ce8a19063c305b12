// What `game --autoplay` was asked to play, and the mode names of its command line and its line.
#pragma once

#include <optional>
#include <string_view>

#include "game/core/match/GameMode.hpp"

namespace game {

struct AutoplayRequest final {
  GameMode mode = GameMode::Campaign;
  int level = 1;  // the campaign level, counted from 1
  // The calendar stands still on one day, so a run replays whatever the date; --today names
  // another day instead.
  bool fixedDay = true;
};

[[nodiscard]] constexpr std::string_view AutoplayModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Campaign:
      return "campaign";
    case GameMode::Survival:
      return "survival";
    case GameMode::Tournament:
      return "tournament";
  }
  return "";
}

[[nodiscard]] constexpr std::optional<GameMode> AutoplayModeOf(std::string_view name) {
  for (GameMode mode : {GameMode::Campaign, GameMode::Survival, GameMode::Tournament}) {
    if (AutoplayModeName(mode) == name) return mode;
  }
  return std::nullopt;
}

}  // namespace game
