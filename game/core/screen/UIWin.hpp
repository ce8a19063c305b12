// The win panel: lists the match's rewards and credits them when it shows; its buttons lead on to
// the next match or back to the menus.
#pragma once

#include "game/core/data/GameReward.hpp"
#include "game/core/screen/ControlUI.hpp"
#include "game/core/screen/IngameArt.hpp"

namespace engine {
class Button;
class Template;
class Transform;
}  // namespace engine

namespace game {

class UIWin final : public ControlUI {
 public:
  engine::Transform* content = nullptr;
  const engine::Template* imageReward = nullptr;
  const engine::Template* effect = nullptr;
  engine::Button* replay = nullptr;

  // Returns the rows of an earlier win, lists and credits this win's coins and gems.
  void UpdateInformation() override;
  void GoToMainMenu();

  static UIWin* Build(engine::Transform* parent, const IngameArt& art);

 private:
  void AddRow(int amount, GameReward kind);
};

}  // namespace game
