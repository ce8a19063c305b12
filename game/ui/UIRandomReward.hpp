// The panel that offers the random reward drawn after a video: its picture and amount, a burst
// when it opens, and the claim that pays it and counts it toward the day's five.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/data/RewardData.hpp"
#include "game/core/screen/ControlUI.hpp"

namespace engine {
class AudioClip;
class Image;
class Template;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIPack;

class UIRandomReward final : public ControlUI {
 public:
  // The picture of each reward row, by its id (a designer value of the scene file).
  static inline std::vector<std::string> pictures;

  engine::Text* value = nullptr;
  engine::Image* rewardImage = nullptr;
  std::vector<std::string> rewardSprite;
  RandomRewardInfo reward;
  const engine::Template* effect = nullptr;
  std::shared_ptr<engine::AudioClip> claim;
  UIPack* pack = nullptr;

  void Show(bool value) override;
  // Takes the drawn row from the tab and shows it.
  void UpdateInformation() override;
  // Pays the reward on offer and counts it, in one write, then closes; nothing once the panel
  // was closed or five were claimed today.
  void Claim();

  void OnDisable() override;

  static UIRandomReward* Build(engine::Transform* parent, UIPack* pack);

 private:
  bool offered_ = false;
};

}  // namespace game
