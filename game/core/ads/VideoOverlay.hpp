// What the phone build shows while a rewarded video (either network's) plays: a dark screen with
// "Video", the seconds left and a close button that ends the video early, without its reward.
#pragma once

#include "engine/core/Component.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class VideoOverlay final : public engine::Component {
 public:
  // Builds the overlay under `canvas`; build it after the other screens so it draws on top.
  // Its root stays active (and takes no presses); `panel` shows only while a video plays.
  static VideoOverlay* Build(engine::Transform* canvas);

  engine::GameObject* panel = nullptr;
  engine::Text* seconds = nullptr;
  engine::Button* close = nullptr;

  // Follows the video every frame, through a pause too.
  void Update() override;
};

}  // namespace game
