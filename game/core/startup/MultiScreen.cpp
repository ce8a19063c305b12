#include "game/core/startup/MultiScreen.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraRig.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/match/CameraInfluence.hpp"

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

float MultiScreen::Reach(int screenWidth, int screenHeight, float cameraSize) const {
  if (framing == nullptr) return 0;
  return framing->ViewReach(screenWidth, screenHeight, cameraSize, CameraInfluence::OpenField());
}

void MultiScreen::Update() {
  int w = engine::Screen::width(), h = engine::Screen::height();
  engine::Camera* cam = engine::Camera::main();
  const float size = cam != nullptr ? cam->orthographicSize : 5.0f;
  if (w == fittedWidth_ && h == fittedHeight_ && size == fittedSize_ && Reach(w, h, size) == fittedReach_)
    return;
  Fit(w, h, size);
}

void MultiScreen::Fit(int screenWidth, int screenHeight, float cameraSize) {
  if (screenWidth <= 0 || screenHeight <= 0) return;
  fittedWidth_ = screenWidth;
  fittedHeight_ = screenHeight;
  fittedSize_ = cameraSize;
  const float reach = Reach(screenWidth, screenHeight, cameraSize);
  fittedReach_ = reach;
  if (canvas != nullptr) canvas->referenceResolution = {static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
  float rw = static_cast<float>(screenWidth) / screenSize.x;
  float rh = static_cast<float>(screenHeight) / screenSize.y;
  if (scaler != nullptr) scaler->transform().localScale = {rw, rh, 1};
  float keep = std::min(rw, rh) / std::max(rw, rh);
  for (engine::GameObject* menu : menus) {
    if (menu == nullptr) continue;
    menu->transform().localScale = rw > rh ? engine::Vector3{keep, 1, 1} : engine::Vector3{1, keep, 1};
    // The squeezed axis widens by as much again, so that the set's backdrops and dimming layers,
    // stretched over it, cover the whole screen while its controls keep their places.
    if (auto* rt = menu->GetComponent<engine::RectTransform>()) {
      rt->sizeDelta = rw > rh ? engine::Vector2{screenSize.x * (1 / keep - 1), 0}
                              : engine::Vector2{0, screenSize.y * (1 / keep - 1)};
    }
  }
  if (bg != nullptr) {
    float z = bg->transform().localScale.z;
    float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // The layer scrolls at `rate` of the camera, so at the camera's furthest x, reach - h, it
    // must still reach the view's edge: half width h + (1 - rate) * (reach - h).
    const MoveBG* move = bg->GetComponent<MoveBG>();
    const float follow = move != nullptr ? engine::Clamp01(move->rate) : 0.0f;
    const float half = cameraSize * aspect;
    const float cover = std::max(half, half + (1 - follow) * (reach - half));
    // The art's own size in world units; without a sprite, the reference layout's.
    const auto* sprite = bg->GetComponent<engine::SpriteRenderer>();
    const engine::Vector2 art = sprite != nullptr && sprite->size.x > 0 && sprite->size.y > 0
                                    ? sprite->size
                                    : engine::Vector2{screenSize.x / kPixelsPerUnit, screenSize.y / kPixelsPerUnit};
    bg->transform().localScale = {(2 * cover) / art.x, (2 * cameraSize) / art.y, z};
    engine::Camera* cam = engine::Camera::main();
    if (auto* rig = cam != nullptr ? cam->GetComponent<engine::CameraRig>() : nullptr) {
      rig->SetBounds({-cover, -cameraSize}, {cover, cameraSize});
      rig->boundsFollow = follow;
    }
  }
}

void MoveBG::LateUpdate() {
  engine::Camera* cam = engine::Camera::main();
  float x = cam != nullptr ? cam->transform().position().x : 0.0f;
  transform().SetPosition({x * rate, 0, 0});
}

}  // namespace game
