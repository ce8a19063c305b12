// Fits the menus and the background to the device's screen once the game scene starts (and again
// when the window changes size, the camera zooms or the field changes): the menus keep their
// proportions, the background covers everything the camera can show, and the camera rig keeps to
// the background. How far the camera may go is the framing's (CameraInfluence::ViewReach): far
// enough that a hero at either end of the field stands clear of the HUD.
#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Canvas;
class GameObject;
}

namespace game {

class CameraInfluence;

class MultiScreen final : public engine::Component {
 public:
  // The menu canvas works in screen pixels; the scaler below it does the fitting.
  engine::Canvas* canvas = nullptr;
  engine::GameObject* scaler = nullptr;
  std::vector<engine::GameObject*> menus;  // null entries are skipped
  engine::Vector2 screenSize{1280, 720};
  engine::GameObject* bg = nullptr;
  // The framing of the open field, which says how far the view must reach to each side of the
  // battlefield's middle; without it the view goes nowhere past itself.
  const CameraInfluence* framing = nullptr;

  void Start() override;
  void Update() override;
  // Applies the fit for a screen of the given pixels and a camera of the given size.
  void Fit(int screenWidth, int screenHeight, float cameraSize);

 private:
  [[nodiscard]] float Reach(int screenWidth, int screenHeight, float cameraSize) const;

  int fittedWidth_ = 0, fittedHeight_ = 0;
  float fittedSize_ = 0;
  float fittedReach_ = 0;
};

// Moves a background layer with the camera: x follows the camera's x times `rate`. It moves
// after the camera rig has (the rig's object is made first), so the two never drift a frame apart.
class MoveBG final : public engine::Component {
 public:
  float rate = 0;
  void LateUpdate() override;
};

}  // namespace game
