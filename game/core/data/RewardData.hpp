// The four reward calendars of the menus: the 30-day calendar, the first week, the online-time
// rewards and the random reward after a video.
#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/JsonHelper.hpp"
#include "game/core/data/GameReward.hpp"

namespace game {

// Maps four reward tables to JSON, each a vector of rows under a single key, where a row joins a
// GameReward kind with an amount. The tables have no Find: rows are taken by their position in the
// vector, so the order in the asset decides which reward falls on which day, claim or draw.
// Inserting a row shifts all later ones. kAssetName and Fields() let LoadTable accept the tables.
struct DailyRewardInfo final {
  int id = 0;
  ::game::GameReward GameReward = ::game::GameReward::Coin;
  int value = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("id", &DailyRewardInfo::id),
                      engine::JsonField("GameReward", &DailyRewardInfo::GameReward),
                      engine::JsonField("value", &DailyRewardInfo::value)};
  }
};

struct DailyRewardData final {
  static constexpr std::string_view kAssetName = "DailyRewardData";

  std::vector<DailyRewardInfo> dailyRewardData;  // index day 0 to 29

  // The key starts in lower case while the asset name does not: DailyRewardData.json holds its
  // rows under dailyRewardData.
  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("dailyRewardData", &DailyRewardData::dailyRewardData)};
  }
};

struct FirstTimeRewardInfo final {
  int id = 0;
  ::game::GameReward GameReward = ::game::GameReward::Coin;
  int value = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("id", &FirstTimeRewardInfo::id),
                      engine::JsonField("GameReward", &FirstTimeRewardInfo::GameReward),
                      engine::JsonField("value", &FirstTimeRewardInfo::value)};
  }
};

struct FirstTimeRewardData final {
  static constexpr std::string_view kAssetName = "FirstTimeRewardData";

  std::vector<FirstTimeRewardInfo> firstTimeRewardData;  // index day 0 to 6

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("firstTimeRewardData", &FirstTimeRewardData::firstTimeRewardData)};
  }
};

struct OnlineInfo final {
  // The key is rewardID here, where the other three row types use id.
  int rewardID = 0;
  ::game::GameReward GameReward = ::game::GameReward::Coin;
  int value = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("rewardID", &OnlineInfo::rewardID),
                      engine::JsonField("GameReward", &OnlineInfo::GameReward),
                      engine::JsonField("value", &OnlineInfo::value)};
  }
};

struct OnlineData final {
  static constexpr std::string_view kAssetName = "OnlineData";

  std::vector<OnlineInfo> onlineData;  // index claim of the day 0 to 3

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("onlineData", &OnlineData::onlineData)};
  }
};

struct RandomRewardInfo final {
  // For example, id 10 on an item row gives stock slot 2, the ItemData row with itemID 2, so an
  // item row needs an id of at least 8.
  int id = 0;  // picks the picture, and for an item row the stock slot id - 8
  // Unqualified because the member is called reward; in the other rows the member GameReward hides
  // the type, so they write ::game::GameReward. The JSON key differs in the same way.
  GameReward reward = GameReward::Coin;
  int value = 0;

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("id", &RandomRewardInfo::id),
                      engine::JsonField("reward", &RandomRewardInfo::reward),
                      engine::JsonField("value", &RandomRewardInfo::value)};
  }
};

struct RandomRewardData final {
  static constexpr std::string_view kAssetName = "RandomRewardData";

  // The weights go by position, so swapping two rows also swaps their odds.
  std::vector<RandomRewardInfo> randomRewardData;  // index 0 to 20, drawn by the pack tab's weights

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("randomRewardData", &RandomRewardData::randomRewardData)};
  }
};

}  // namespace game
