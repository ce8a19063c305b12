// The autoplay bot's hands on the phone build: one finger holds the on-screen joystick and drags
// it the way the hero should walk, another taps the match buttons.
#pragma once

#include "engine/core/Math.hpp"
#include "game/core/autoplay/AutoplayIntent.hpp"

namespace engine {
class Component;
class Joystick;
}  // namespace engine

namespace game {

class ControlGame;

class AutoplayTouch final {
 public:
  static constexpr int kStickFinger = 1;
  static constexpr int kButtonFinger = 2;

  // Queues this frame's pointer events for `intent` on the match controls of `controls`.
  void Play(const AutoplayIntent& intent, const ControlGame& controls);
  // Lifts the finger off the stick.
  void LetGo();

  // Where a press lands on `control`: its centre in screen pixels, as laid out this frame.
  [[nodiscard]] static engine::Vector2 PressPoint(const engine::Component& control);

 private:
  void Hold(const engine::Joystick& stick, engine::Vector2 direction);
  // The stick's centre and its full deflection, in screen pixels.
  void Measure(const engine::Joystick& stick);

  bool holding_ = false;
  engine::Vector2 centre_{};
  float reach_ = 0;
  engine::Vector2 at_{};  // where the stick finger is
};

}  // namespace game
