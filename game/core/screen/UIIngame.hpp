// The in-match screen set: the HUD and the pause, win and lose panels over the battlefield, and
// the item button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/screen/ControlUI.hpp"
#include "game/core/screen/IngameArt.hpp"
#include "game/core/screen/UIGameplay.hpp"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

class UIPause;
class UIWin;
class UILose;

class UIIngame final : public ControlUI {
 public:
  UIGameplay* gameplay = nullptr;
  UIPause* pause = nullptr;
  UIWin* win = nullptr;
  UILose* lose = nullptr;
  engine::Button* itemBtn = nullptr;
  std::vector<std::string> itemSprite;
  // What the item button does; the in-match items hook their use in here.
  std::function<void()> useItem;

  // Hides the three panels and sets up the item button for the equipped item.
  void UpdateInformation() override;

  static UIIngame* Build(engine::Transform* canvas, const HudArt& art = {}, const IngameArt& panels = {});
};

}  // namespace game
