// The shop's pack tab: the random reward after a rewarded video, up to five a day. A watched
// video draws one of the reward rows by its weight and offers it on the reward panel.
#pragma once

#include <vector>

#include "game/core/data/RewardData.hpp"
#include "game/core/screen/ControlUI.hpp"
#include "game/ui/RewardPanelSettings.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class UIRandomReward;

class UIPack final : public ControlUI {
 public:
  static inline RewardPanelSettings settings;
  // The chance of each reward row in per cent, by row (a designer value of the scene file).
  static inline std::vector<int> weights;
  static constexpr int kRewardsADay = 5;

  engine::GameObject* random = nullptr;
  UIRandomReward* randomReward = nullptr;
  RandomRewardInfo rewardInfo;

  // Closes the reward panel; the entry shows while fewer than five were claimed today.
  void UpdateInformation() override;
  // The entry's control: plays a rewarded video and offers a reward once it was watched.
  void RandomReward();
  // What the video's answer does: a watched video draws and offers a reward.
  void OnVideo(bool rewarded);

  // The row a roll of 0 to 99 draws: each row takes as many rolls as its weight, in row order;
  // a roll past the weights draws the last row.
  [[nodiscard]] static int Draw(int roll, const std::vector<int>& weights, int rows);

  // A tab closed takes its offer with it.
  void OnDisable() override;

  // The tab under `area`; the reward panel dims the whole shop page beneath it, tabs included.
  static UIPack* Build(engine::Transform* area, engine::Transform* page);
};

}  // namespace game
