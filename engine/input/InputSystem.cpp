/*
 * Hands the engine's input step to Input::BeginFrame and keeps no state.
 */
#include "engine/input/InputSystem.hpp"

#include "engine/input/Input.hpp"

namespace engine {

void InputSystem::OnInput() { Input::BeginFrame(); }

}  // namespace engine
