// The autoplay's hand on the menus: a tap on a control as a finger gives it, and the frames run
// while the bot waits for a screen to get somewhere. The match start and the menus walk share it.
#pragma once

#include <functional>

namespace engine {
class Component;
class Engine;
}  // namespace engine

namespace game {

// Far beyond what any screen's wait takes (the scene load, the bracket's draw, a list's fill,
// the 0.7 s start of a match): a step still waiting then is stuck.
inline constexpr float kAutoplayGuardSeconds = 10;

// Runs frames until `done` holds, at most `seconds` of them; whether it held.
bool StepUntil(engine::Engine& engine, const std::function<bool()>& done, float seconds = kAutoplayGuardSeconds);

// A tap on the control: the finger goes down and up on its centre in the next frame.
void Tap(engine::Engine& engine, const engine::Component& control);

}  // namespace game
