// A line of text at the bottom of the screen for the platform's short notices (the share's
// "Copied to clipboard"), shown for two seconds of real time.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.hpp"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class NoticeLine final : public engine::Component {
 public:
  static constexpr float kShowSeconds = 2.0f;

  // Builds the line under `canvas`, hidden; build it last so it draws over everything.
  static NoticeLine* Build(engine::Transform* canvas);

  engine::GameObject* box = nullptr;
  engine::Text* label = nullptr;
  // Where notices come from: the platform's, once each.
  std::function<std::string()> source;

  void Update() override;

 private:
  float left_ = 0;
};

}  // namespace game
