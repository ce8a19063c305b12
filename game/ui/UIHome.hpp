// The home panel of the hub: the selected hero, the ways into the three modes and the shop, and
// the first-week reward while it runs.
#pragma once

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIHome final : public ControlUI {
 public:
  engine::GameObject* reward = nullptr;
  engine::Image* heroAvatar = nullptr;
  engine::Text* heroName = nullptr;
  engine::Text* heroLevel = nullptr;

  void Show(bool value) override;
  void UpdateInformation() override;

  static UIHome* Build(engine::Transform* parent);
};

}  // namespace game
