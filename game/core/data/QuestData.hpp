// The daily quest and achievement tables: targets, texts and rewards of the progress counters.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/JsonHelper.hpp"
#include "game/core/data/GameReward.hpp"
#include "game/core/data/TableLookup.hpp"

namespace game {

// Describes the rows of two progress-counter tables and how they map to JSON. A row struct holds
// plain values with defaults, and its Fields() pairs each JSON key with a pointer to the member it
// belongs to. The table structs wrap a vector of rows and add kAssetName, which together with
// Fields() meets the DataTable concept, so LoadTable takes a table but not a single row. Find then
// looks a row up by its id field through FirstRowWith, not by position.
struct QuestInfo final {
  int questID = 0;  // equals the row index
  int number = 0;   // the target; progress is clamped to it
  std::string description;
  ::game::GameReward GameReward = ::game::GameReward::Coin;
  int rewardValue = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("questID", &QuestInfo::questID),
                      engine::JsonField("number", &QuestInfo::number),
                      engine::JsonField("description", &QuestInfo::description),
                      engine::JsonField("GameReward", &QuestInfo::GameReward),
                      engine::JsonField("rewardValue", &QuestInfo::rewardValue)};
  }
};

struct QuestData final {
  // Also the file name: TablePath turns it into tables/QuestData.json under the assets directory,
  // so a new value needs the asset renamed too.
  static constexpr std::string_view kAssetName = "QuestData";

  std::vector<QuestInfo> questData;

  [[nodiscard]] const QuestInfo* Find(int questID) const {
    return FirstRowWith(questData, &QuestInfo::questID, questID);
  }

  static constexpr auto Fields() { return std::tuple{engine::JsonField("questData", &QuestData::questData)}; }
};

struct AchievementInfo final {
  int achievementID = 0;  // equals the row index
  std::string description;
  ::game::GameReward GameReward = ::game::GameReward::Coin;
  int rewardValue = 0;
  // Last here but second in QuestInfo, so a positional initializer written for one row type does
  // not fit the other.
  int number = 0;  // the target

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("achievementID", &AchievementInfo::achievementID),
                      engine::JsonField("description", &AchievementInfo::description),
                      engine::JsonField("GameReward", &AchievementInfo::GameReward),
                      engine::JsonField("rewardValue", &AchievementInfo::rewardValue),
                      engine::JsonField("number", &AchievementInfo::number)};
  }
};

struct AchievementData final {
  static constexpr std::string_view kAssetName = "AchievementData";

  std::vector<AchievementInfo> achievementData;

  [[nodiscard]] const AchievementInfo* Find(int achievementID) const {
    return FirstRowWith(achievementData, &AchievementInfo::achievementID, achievementID);
  }

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("achievementData", &AchievementData::achievementData)};
  }
};

}  // namespace game
