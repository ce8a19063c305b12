// The small scale animations of the menus, stepped once a frame. Each starts from the base scale
// its caller recorded when the control was built, never from the scale it happens to have now,
// so a pop cut short by a second one (or by the screen closing) cannot leave a control shrunk.
#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"

namespace engine {
class Transform;
}

namespace game::motion {

// A pop-in: the scale starts at `from` x base, grows by `step` x base a frame for `grow`
// frames, then shrinks by the same step for `shrink` frames.
struct PopIn {
  float from;
  float step;
  int grow;
  int shrink;
};
[[nodiscard]] engine::Routine Pop(engine::Transform& target, engine::Vector3 base, PopIn shape);

// A press pulse: shrinks by `step` x base a frame for `frames` frames, then grows back to base.
[[nodiscard]] engine::Routine Pulse(engine::Transform& target, engine::Vector3 base, float step, int frames);

// The blink of a current-day marker: its alpha (0 to 255) runs from 255 down to 0 and back up,
// 11 a frame, for as long as the marker's screen stays shown.
struct Blink final {
  int alpha = 255;
  bool down = true;

  // One frame's step.
  void Step() {
    if (down) {
      alpha -= kStep;
      if (alpha <= 0) {
        alpha = 0;
        down = false;
      }
    } else {
      alpha += kStep;
      if (alpha >= 256) {
        alpha = 255;
        down = true;
      }
    }
  }
  [[nodiscard]] float Opacity() const { return static_cast<float>(alpha) / 255.0f; }

  static constexpr int kStep = 11;
};

}  // namespace game::motion
