#include "game/core/screen/ControlUI.hpp"
#include "game/core/screen/ContentCampaign.hpp"

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/ModeScreen.hpp"

namespace game {

void ContentCampaign::UpdateInformation() {
  const int cleared = GameManager::ins != nullptr ? GameManager::ins->LevelCampaign() : 0;
  // Fifty cleared levels would name a sixth page that does not exist.
  vt = engine::Clamp(cleared / kLevelsPerStage, 0, kStages - 1);
  PlaceAtPage();
  if (left != nullptr) left->interactable = true;
  if (right != nullptr) right->interactable = true;
}

void ContentCampaign::SetButton() {
  SetShown(right, vt < kStages - 1);
  SetShown(left, vt > 0);
}

void ContentCampaign::UpdateStage() {
  if (stageText != nullptr) stageText->text = kStagePrefix + std::to_string(vt + 1);
}

void ContentCampaign::StartMoveLeft() { StartMove(-1); }
void ContentCampaign::StartMoveRight() { StartMove(1); }

void ContentCampaign::StartMove(int direction) {
  if (isMove) return;
  const int target = vt + direction;
  if (target < 0 || target >= kStages) return;
  vt = target;
  move_ = StartRoutine(direction < 0 ? MoveLeft() : MoveRight());
  SetButton();
  UpdateStage();
}

engine::Routine ContentCampaign::Slide(int direction) {
  isMove = true;
  // The content moves against the arrow: the next page comes in from the right.
  const float step = -static_cast<float>(direction) * pageWidth / kSlideFrames;
  engine::Transform& t = transform();
  for (int i = 0; i < kSlideFrames; ++i) {
    t.localPosition.x += step;
    if (i == kSlideFrames - 1) PlaceAtPage();  // no drift from the summed steps
    co_await engine::NextFrame{};
  }
  isMove = false;
}

void ContentCampaign::PlaceAtPage() {
  transform().localPosition = {-static_cast<float>(vt) * pageWidth, 0, 0};
}

void ContentCampaign::OnDisable() {
  if (isMove) PlaceAtPage();
  isMove = false;
}

void CampaignChangeRotate::Update() {
  // Kept within a turn so the angle never loses precision on a screen left open.
  transform().localRotation = std::fmod(transform().localRotation + speed, 360.0f);
}

}  // namespace game
