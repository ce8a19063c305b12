// Fits the menus and the background to the device's screen once the game scene starts (and again
// when the window changes size): the menus keep their proportions, the background covers the view.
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

  void Start() override;
  void Update() override;
  // Applies the fit for a screen of the given pixels and a camera of the given size.
  void Fit(int screenWidth, int screenHeight, float cameraSize);

 private:
  int fittedWidth_ = 0, fittedHeight_ = 0;
};

// Moves a background layer with the camera: x follows the camera's x times `rate`.
class MoveBG final : public engine::Component {
 public:
  float rate = 0;
  void Update() override;
};

}  // namespace game
