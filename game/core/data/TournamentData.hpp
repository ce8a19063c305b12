// The tournament table: one row per bracket round, the opponent's strength as a multiple of the
// user's hero and the round's prize.
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/JsonHelper.hpp"

namespace game {

struct TournamentInformaton final {
  int round = 0;  // for the designers only
  float damage = 0;
  float hp = 0;
  int coinValue = 0;
  int gemValue = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("round", &TournamentInformaton::round),
                      engine::JsonField("damage", &TournamentInformaton::damage),
                      engine::JsonField("hp", &TournamentInformaton::hp),
                      engine::JsonField("coinValue", &TournamentInformaton::coinValue),
                      engine::JsonField("gemValue", &TournamentInformaton::gemValue)};
  }
};

struct TournamentData final {
  static constexpr std::string_view kAssetName = "TournamentData";

  std::vector<TournamentInformaton> tournamentData;  // index round 0 to 3

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("tournamentData", &TournamentData::tournamentData)};
  }
};

}  // namespace game
