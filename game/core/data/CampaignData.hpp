// The campaign table: per level its enemy groups and its win rewards, and the queued enemy the
// match builds from a group.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/JsonHelper.hpp"

namespace game {

struct CampaignInfor final {
  int heroID = 0;
  int amount = 0;    // how many of this enemy the level sends
  float factor = 0;  // multiplier of the hero's first-level damage and health
  int type = 0;      // behaviour level + 1

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("heroID", &CampaignInfor::heroID),
                      engine::JsonField("amount", &CampaignInfor::amount),
                      engine::JsonField("factor", &CampaignInfor::factor),
                      engine::JsonField("type", &CampaignInfor::type)};
  }
};

// One campaign enemy still to be spawned.
struct EnemyCampaign final {
  int id = 0;    // hero id
  int type = 0;  // behaviour level + 1
  float factor = 0;
};

struct CampaignLevelInfor final {
  std::string levelName;  // for the designers; the game shows the level number
  std::vector<CampaignInfor> campaignInfor;
  int coinReward = 0;
  int gemReward = 0;

  // Every enemy of the level in group order, `amount` copies per group; the match shuffles it.
  [[nodiscard]] std::vector<EnemyCampaign> EnemyList() const {
    std::vector<EnemyCampaign> enemies;
    for (const CampaignInfor& group : campaignInfor) {
      for (int i = 0; i < group.amount; ++i) enemies.push_back({group.heroID, group.type, group.factor});
    }
    return enemies;
  }

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("levelName", &CampaignLevelInfor::levelName),
                      engine::JsonField("campaignInfor", &CampaignLevelInfor::campaignInfor),
                      engine::JsonField("coinReward", &CampaignLevelInfor::coinReward),
                      engine::JsonField("gemReward", &CampaignLevelInfor::gemReward)};
  }
};

struct CampaignData final {
  static constexpr std::string_view kAssetName = "CampaignData";

  std::vector<CampaignLevelInfor> campaignData;  // index level number - 1

  static constexpr auto Fields() {
    return std::tuple{engine::JsonField("campaignData", &CampaignData::campaignData)};
  }
};

}  // namespace game
