// Fits the menus and the background to the device's screen once the game scene starts (and again
// when the window changes size or the camera zooms): the menus keep their proportions, the
// background covers everything the camera can show, and the camera rig keeps to the background.
#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {
class Canvas;
class GameObject;
}

namespace game {

class MultiScreen final : public engine::Component {
 public:
  // The menu canvas works in screen pixels; the scaler below it does the fitting.
  engine::Canvas* canvas = nullptr;
  engine::GameObject* scaler = nullptr;
  std::vector<engine::GameObject*> menus;  // null entries are skipped
  engine::Vector2 screenSize{1280, 720};
  engine::GameObject* bg = nullptr;
  // How far the view must reach to each side of the battlefield's middle (world units), so
  // that a hero at the battlefield's edge can still be framed clear of the HUD.
  float reach = 0;

  void Start() override;
  void Update() override;
  // Applies the fit for a screen of the given pixels and a camera of the given size.
  void Fit(int screenWidth, int screenHeight, float cameraSize);

 private:
  int fittedWidth_ = 0, fittedHeight_ = 0;
  float fittedSize_ = 0;
};

// Moves a background layer with the camera: x follows the camera's x times `rate`. It moves
// after the camera rig has (the rig's object is made first), so the two never drift a frame apart.
class MoveBG final : public engine::Component {
 public:
  float rate = 0;
  void LateUpdate() override;
};

}  // namespace game
