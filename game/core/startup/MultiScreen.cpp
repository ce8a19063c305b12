#include "game/core/startup/MultiScreen.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"

namespace game {

namespace {
// The background art measures the reference layout at 100 pixels per world unit.
constexpr float kPixelsPerUnit = 100.0f;
}

void MultiScreen::Start() {
  // Inside the development build on a desktop the window stays a window, as an editor's would.
  if (!engine::Platform::IsEditor()) engine::Screen::SetFullScreen(true);
  Update();
}

void MultiScreen::Update() {
  int w = engine::Screen::width(), h = engine::Screen::height();
  if (w == fittedWidth_ && h == fittedHeight_) return;
  engine::Camera* cam = engine::Camera::main();
  Fit(w, h, cam != nullptr ? cam->orthographicSize : 5.0f);
}

void MultiScreen::Fit(int screenWidth, int screenHeight, float cameraSize) {
  if (screenWidth <= 0 || screenHeight <= 0) return;
  fittedWidth_ = screenWidth;
  fittedHeight_ = screenHeight;
  if (canvas != nullptr) canvas->referenceResolution = {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
  float rw = static_cast<float>(screenWidth) / screenSize.x;
  float rh = static_cast<float>(screenHeight) / screenSize.y;
  if (scaler != nullptr) scaler->transform().localScale = {rw, rh, 1};
  float keep = std::min(rw, rh) / std::max(rw, rh);
  for (engine::GameObject* menu : menus) {
    if (menu == nullptr) continue;
    menu->transform().localScale = rw > rh ? engine::Vector3{keep, 1, 1} : engine::Vector3{1, keep, 1};
  }
  if (bg != nullptr) {
    float z = bg->transform().localScale.z;
    float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    bg->transform().localScale = {(2 * cameraSize * aspect) / (screenSize.x / kPixelsPerUnit),
                                  (2 * cameraSize) / (screenSize.y / kPixelsPerUnit), z};
  }
}

void MoveBG::Update() {
  engine::Camera* cam = engine::Camera::main();
  float x = cam != nullptr ? cam->transform().position().x : 0.0f;
  transform().SetPosition({x * rate, 0, 0});
}

}  // namespace game
