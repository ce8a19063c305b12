// The lose panel: pays a survival run by the waves it passed when it shows; its buttons replay
// the campaign level, go back to the menus or open the shop.
#pragma once

#include "game/core/screen/ControlUI.hpp"
#include "game/core/screen/IngameArt.hpp"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ControlGame;

class UILose final : public ControlUI {
 public:
  engine::Text* loseText = nullptr;
  engine::Text* coinText = nullptr;
  engine::Text* gemText = nullptr;
  engine::Image* coinImg = nullptr;
  engine::Image* gemImg = nullptr;
  engine::Button* replay = nullptr;
  // The buttons' row, in order; laid out for the ones the mode shows.
  engine::Button* menuButton = nullptr;
  engine::Button* storeButton = nullptr;

  void UpdateInformation() override;
  void GoToMainMenu();
  void ShowStore();

  static UILose* Build(engine::Transform* parent, const IngameArt& art);

 private:
  void ShowPayout(bool paid);
  // What the panel shows for the mode that was lost, and a survival run's payout.
  void ShowFor(ControlGame& cg);
};

}  // namespace game
