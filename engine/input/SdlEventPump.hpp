// Turns SDL's window events into the engine's queued input: keys to KeyCode, the left mouse
// button to pointer 0, touches to pointers 1 and up, typed text for input fields. Pointer
// positions are converted to drawable pixels (y down), which differ from window points on
// high-density screens.
#pragma once

#include <array>

#include <SDL.h>

#include "engine/input/Input.hpp"

namespace engine {

class SdlEventPump final {
 public:
  // The window's size in points and its drawable size in pixels.
  struct Surface {
    int windowWidth = 1280;
    int windowHeight = 720;
    int pixelWidth = 1280;
    int pixelHeight = 720;
  };

  // Queues the input an event carries; false for events that carry none (window, quit).
  bool Feed(const SDL_Event& event, const Surface& surface);

  [[nodiscard]] static KeyCode MapKey(SDL_Keycode key);
  static constexpr int kMaxTouches = 10;

 private:
  // Pointer id of a finger, given out while it is down; -1 when all slots are taken.
  int PointerOf(SDL_FingerID finger, bool claim);
  void ReleaseFinger(SDL_FingerID finger);

  std::array<SDL_FingerID, kMaxTouches> fingers_{};
  std::array<bool, kMaxTouches> used_{};
};

}  // namespace engine
