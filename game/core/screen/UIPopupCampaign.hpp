// The campaign level popup: the round number, the level's rewards and the fight button; and the
// component on each level button that opens it for an unlocked level.
#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

struct CampaignSettings;

class UIPopupCampaign final : public ControlUI {
 public:
  static constexpr const char* kRoundPrefix = "ROUND ";

  engine::Text* levelText = nullptr;
  engine::GameObject* content = nullptr;  // the popup's body, which pops in
  engine::Text* coinText = nullptr;
  engine::Text* gemText = nullptr;
  int level = 1;  // counted from 1
  engine::Button* fight = nullptr;
  // Designer pop-in: from popStart x the body's set scale back to it in popFrames frames.
  float popStart = 1;
  int popFrames = 0;

  // Round number and rewards of `level`; makes it the controller's current level.
  void UpdateInformation() override;
  // Starts the campaign match of the level shown.
  void Play();

  void Awake() override;
  void OnDestroy() override;

  static UIPopupCampaign* Build(engine::Transform* parent, const CampaignSettings& settings);

 private:
  engine::RoutineHandle popIn_;
  engine::Vector3 setScale_{1, 1, 1};
};

class ButtonChangeLevelControl final : public engine::Component {
 public:
  int level = 1;  // counted from 1
  UIPopupCampaign* popupCampaign = nullptr;
  engine::Button* button = nullptr;

  // Opens the popup when the level is unlocked (at most one past the cleared levels).
  void ShowPopup();
};

}  // namespace game
