// The online-time reward panel: the countdown to the next reward and its claim button.
#pragma once

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Text;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class UIOnlineReward final : public ControlUI {
 public:
  engine::Text* countText = nullptr;
  engine::GameObject* claimButton = nullptr;

  void UpdateInformation() override;
  // The countdown reached zero: the reward can be claimed.
  void ShowClaim();

  static UIOnlineReward* Build(engine::Transform* parent);
};

}  // namespace game
