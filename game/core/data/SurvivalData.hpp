// The survival table: one row per wave.
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/JsonHelper.hpp"

namespace game {

struct SurvivalInfo final {
  int reward = 0;     // coins paid when the run ends after this wave
  int typeEnemy = 0;  // behaviour level + 1 of the wave's enemies
  int number = 0;     // enemies the wave spawns

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("reward", &SurvivalInfo::reward),
                      engine::JsonField("typeEnemy", &SurvivalInfo::typeEnemy),
                      engine::JsonField("number", &SurvivalInfo::number)};
  }
};

struct SurvivalData final {
  static constexpr std::string_view kAssetName = "SurvivalData";

  std::vector<SurvivalInfo> survivalData;  // index wave

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("survivalData", &SurvivalData::survivalData)};
  }
};

}  // namespace game
