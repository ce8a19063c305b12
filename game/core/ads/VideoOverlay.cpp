#include "game/core/ads/VideoOverlay.hpp"

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/platform/RewardedVideo.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/look/Widgets.hpp"
#include "game/core/screen/BackControl.hpp"

namespace game {

VideoOverlay* VideoOverlay::Build(engine::Transform* canvas) {
  namespace w = widgets;
  engine::GameObject* root = w::FullScreen(canvas, "VideoOverlay");
  root->SetDomain(engine::TimeDomain::Interface);
  auto* overlay = root->AddComponent<VideoOverlay>();

  overlay->panel = w::FullScreen(&root->transform(), "VideoPanel");
  // Opaque enough to stand for the video, and a press target so the game beneath gets nothing.
  overlay->panel->AddComponent<engine::Image>()->color = engine::Color{0.02f, 0.02f, 0.04f, 0.96f};
  // A phone's back button does not skip the video: the key does nothing while it plays.
  BackOf(*overlay->panel, nullptr);
  engine::Transform* panel = &overlay->panel->transform();
  w::Label(panel, "VideoTitle", "Video", {0, 60}, {600, 100}, 72, w::colors::kText)->bold = true;
  overlay->seconds = w::Label(panel, "VideoSeconds", "", {0, -40}, {300, 80}, 48, w::colors::kAccent);
  overlay->close = w::TextButton(panel, "CloseVideo", "X", {580, 300}, {80, 80}, [] { engine::RewardedVideo::CloseEarly(); });
  overlay->panel->SetActive(false);
  return overlay;
}

void VideoOverlay::Update() {
  if (panel == nullptr) return;
  const bool showing = engine::RewardedVideo::IsShowing();
  if (panel->activeSelf() != showing) panel->SetActive(showing);
  if (!showing || seconds == nullptr) return;
  // Whole seconds, rounded up, so the count reads 5 ... 1 and never shows 0 while it plays.
  const std::string left = std::to_string(static_cast<int>(std::ceil(engine::RewardedVideo::SecondsLeft())));
  if (seconds->text != left) seconds->text = left;
}

}  // namespace game
