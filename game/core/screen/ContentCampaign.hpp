// The campaign map's pager: the five stage pages side by side, slid one page at a time with the
// arrows, with the stage title above them; and the spinning marker of the level to play next.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ContentCampaign final : public engine::Component {
 public:
  static constexpr int kStages = 5;
  static constexpr int kLevelsPerStage = 10;
  static constexpr int kSlideFrames = 11;
  static constexpr const char* kStagePrefix = "STAGE ";

  bool isMove = false;
  int vt = 0;  // the page shown, 0 to kStages - 1
  engine::Button* left = nullptr;
  engine::Button* right = nullptr;
  engine::Text* stageText = nullptr;
  float pageWidth = 0;  // designer: canvas units from one page to the next

  // Jumps to the page of the next level to play. With every level cleared that is the last
  // page, not one past it.
  void UpdateInformation();
  // Arrows: each is shown only where there is a page to go to.
  void SetButton();
  void UpdateStage();
  // Slide one page; ignored while a slide runs or at the first or last page. The title and the
  // arrows change at once, the page arrives kSlideFrames frames later.
  void StartMoveLeft();
  void StartMoveRight();

  // A slide cut short by hiding the screen must not leave the arrows dead.
  void OnDisable() override;

 private:
  void StartMove(int direction);
  // The slides: the content moves right to bring in the page on the left, and the other way.
  engine::Routine MoveLeft() { return Slide(-1); }
  engine::Routine MoveRight() { return Slide(1); }
  engine::Routine Slide(int direction);
  void PlaceAtPage();
  engine::RoutineHandle move_;
};

// Spins its object by `speed` degrees a frame (frames, not seconds: the marker turns as drawn).
class CampaignChangeRotate final : public engine::Component {
 public:
  float speed = 0;
  void Update() override;
};

}  // namespace game
