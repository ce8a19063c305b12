// One reward row of the win panel: an amount with the coin or gem icon. Rows come from the UI
// pool and stay under the panel until the next win returns them.
#pragma once

#include <string>

#include "game/core/data/GameReward.hpp"
#include "game/core/pool/PoolPrefab.hpp"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ControlCampaignReward final : public PoolPrefab {
 public:
  static constexpr const char* kBuilder = "ControlCampaignReward";

  int value = 0;
  engine::Image* rewardImg = nullptr;
  GameReward GameRewardType = GameReward::Coin;
  engine::Text* valueTxt = nullptr;
  std::string coin;
  std::string gem;

  void OnSpawn() override;

  // Registers the builder of the row's template kind.
  static void RegisterBuilder();
};

}  // namespace game
