// Input state for the current frame: keys, pointers (mouse and touches) and named axes. The
// window feeds events in; tests inject the same events. Everything queued is applied at the
// input phase of the next frame, in the order it happened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

enum class KeyCode : uint16_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  Space, Return, Escape, Backspace, Tab, LeftShift, F11,
  Back,  // a phone's back button
  Count
};

// One pointer: the mouse (id 0) or a touch (id 1 and up). Positions in window pixels, y down.
struct Pointer {
  int id = 0;
  Vector2 position{};
  bool down = false;      // held now
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
};

// One pointer change as it happened, kept for the frame in which it was applied, so that the
// interface can route several presses of one frame in their order. A wheel turn is the mouse's
// (pointer 0), where the mouse stands.
struct PointerEvent {
  enum class Kind : uint8_t { Down, Up, Move, Wheel };
  int id = 0;
  Vector2 position{};  // window pixels, y down
  Kind kind = Kind::Move;
  float wheel = 0;  // Wheel: notches turned, above 0 away from the user (up the list)
};

class Input final {
 public:
  [[nodiscard]] static bool GetKey(KeyCode key);      // held
  [[nodiscard]] static bool GetKeyDown(KeyCode key);  // went down this frame
  [[nodiscard]] static bool GetKeyUp(KeyCode key);    // went up this frame
  [[nodiscard]] static bool anyKeyDown();

  // Named axes in [-1, 1] ("Horizontal", "Vertical" for the on-screen joystick). Unknown: 0.
  [[nodiscard]] static float GetAxis(const std::string& name);
  static void SetAxis(const std::string& name, float value);

  [[nodiscard]] static const std::vector<Pointer>& pointers();
  // The pointer downs, ups and moves applied this frame, in the order they happened.
  [[nodiscard]] static const std::vector<PointerEvent>& pointerEvents();
  // Text typed this frame (for input fields).
  [[nodiscard]] static const std::string& textTyped();

  // Event entry points: from the window, or injected by tests and bots.
  static void QueueKey(KeyCode key, bool down);
  static void QueuePointer(int id, Vector2 position, bool down);
  static void QueuePointerMove(int id, Vector2 position);
  static void QueueWheel(Vector2 position, float notches);
  static void QueueText(const std::string& text);

  // Applies the queued events and clears the per-frame flags (frame phase 1).
  static void BeginFrame();
  static void Reset();
};

}  // namespace engine
