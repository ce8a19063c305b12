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

}  // namespace game::motion
