/*
 * Drives the engine frame by frame for the menus: one function waits on a condition, the other
 * presses a control and runs the frame that takes the press.
 */
#include "game/core/autoplay/AutoplayHand.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/core/autoplay/AutoplayTouch.hpp"

namespace game {

bool StepUntil(engine::Engine& engine, const std::function<bool()>& done, float seconds) {
  const auto frames = static_cast<int>(seconds / engine::Time::kFrameSeconds);
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    engine.Step();
  }
  // Asked once more, since the last step may have fulfilled it.
  return done();
}

void Tap(engine::Engine& engine, const engine::Component& control) {
  const engine::Vector2 at = AutoplayTouch::PressPoint(control);
  engine::UISystem::PressAt(at);
  engine::UISystem::ReleaseAt(at);
  engine.Step();
}

}  // namespace game
