// What the three mode screens of the main menu share: their fight buttons are known to the match
// controller (every mode start disables them all), and their pop-in and scale animations always
// start from a control's set scale, so one that is cut short never leaves a control smaller.
#pragma once

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"

namespace engine {
class Button;
class Component;
class Graphic;
class Transform;
}  // namespace engine

namespace game::modescreen {

// Adds the button to the match controller's fight buttons once; without a controller it does
// nothing (the screen is then never started from).
void RegisterFight(engine::Button* button);
// Takes it out again, so the controller never holds a button that is gone.
void UnregisterFight(engine::Button* button);

// The button takes presses or not; its image is tinted with `color`.
void SetFight(engine::Button* button, bool interactable, engine::Color color);

void SetColor(engine::Graphic* graphic, engine::Color color);

// Grows `t` from `start` x `setScale` to `setScale` in `frames` equal steps, one a frame, and
// ends exactly on `setScale`.
engine::Routine PopIn(engine::Transform& t, engine::Vector3 setScale, float start, int frames);

}  // namespace game::modescreen
