/*
 * Runs scale animations as routines that change the target once a frame and then wait. The target
 * is held by reference, so it must outlive the routine.
 */
#include "game/ui/MenuMotion.hpp"

#include "engine/core/Transform.hpp"

namespace game::motion {

engine::Routine Pop(engine::Transform& target, engine::Vector3 base, PopIn shape) {
  // Taken from `base`, so every step is equally large whatever the current scale.
  const engine::Vector3 step = base * shape.step;
  target.localScale = base * shape.from;
  for (int i = 0; i < shape.grow; ++i) {
    target.localScale = target.localScale + step;
    co_await engine::NextFrame{};
  }
  for (int i = 0; i < shape.shrink; ++i) {
    target.localScale = target.localScale - step;
    co_await engine::NextFrame{};
  }
  // Sets the exact base, removing rounding left by the repeated steps and any difference between
  // growth and shrinkage.
  target.localScale = base;
}

engine::Routine Pulse(engine::Transform& target, engine::Vector3 base, float step, int frames) {
  const engine::Vector3 delta = base * step;
  target.localScale = base;
  for (int i = 0; i < frames; ++i) {
    target.localScale = target.localScale - delta;
    co_await engine::NextFrame{};
  }
  for (int i = 0; i < frames; ++i) {
    target.localScale = target.localScale + delta;
    co_await engine::NextFrame{};
  }
  target.localScale = base;
}

}  // namespace game::motion
