// Routes pointers to the interface controls in frame phase 1, after InputSystem has applied
// the frame's input (add it right after InputSystem; see RenderSystem.hpp for the order).
//
// Each pointer down, move and up of the frame is handled in the order it happened, so listeners
// run in the order of the presses. A down goes to the top-most control under the pointer:
// canvases are tried from the top (screen canvases above world ones, higher sortingOrder first),
// and within a canvas the tree in reverse drawing order. A raycast target with no handler (a
// panel's image, a Blocker) takes the press and nothing beneath it reacts. A wheel turn goes the
// same way, to the nearest scroll handler at or above the control under the mouse.
//
// Tests and bots use the helpers below: they queue real pointer events at a control's centre on
// the screen, which the next frame routes like any touch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Button;
class Canvas;
class Component;
class GameObject;

class UISystem final : public EngineSystem {
 public:
  UISystem();
  void OnInput() override;

  // True while the pointer is held and its down landed on an interface control (so the game can
  // ignore a tap that was meant for a button).
  [[nodiscard]] bool PointerOnControl(int pointerId) const;

  // The control's centre in screen pixels (y up), laid out as it stands now.
  [[nodiscard]] static Vector2 ScreenCentre(const Component& control);
  static void Press(const Component& control, int pointerId = 0);
  static void Release(const Component& control, int pointerId = 0);
  // Down and up in the same frame.
  static void Click(const Component& control, int pointerId = 0);
  // Raw pointer events at screen pixels (y up).
  static void PressAt(Vector2 screen, int pointerId = 0);
  static void MoveTo(Vector2 screen, int pointerId = 0);
  static void ReleaseAt(Vector2 screen, int pointerId = 0);
  // A turn of the mouse wheel at screen pixels (y up); above 0 away from the user.
  static void WheelAt(Vector2 screen, float notches);
  // The first button on an active object of that name, or null.
  [[nodiscard]] static Button* FindButton(const std::string& name);

 private:
  struct Track {
    int id = -1;
    bool down = false;
    bool onControl = false;
    GameObject* press = nullptr;
    uint64_t pressId = 0;
    GameObject* drag = nullptr;
    uint64_t dragId = 0;
    Vector2 pressScreen{};
    Vector2 lastScreen{};
    bool dragging = false;
    bool eligibleForClick = false;
  };

  void RebuildCanvases();
  GameObject* Raycast(Vector2 screen);
  Track& TrackOf(int id);
  void Down(Track& t, Vector2 screen);
  void Move(Track& t, Vector2 screen);
  void Up(Track& t, Vector2 screen);
  void Wheel(Vector2 screen, float notches);

  // Root canvases drawn, top-most first; room for a screen's panels and every hero's bar.
  static constexpr std::size_t kCanvasesReserved = 128;
  std::vector<Canvas*> order_;
  // The drawn root canvases as Canvas::All lists them, with their sorting orders: this frame's,
  // and those order_ was sorted from.
  struct Listed {
    Canvas* canvas;
    int sortingOrder;
    bool operator==(const Listed&) const = default;
  };
  std::vector<Listed> listed_, sortedFrom_;
  std::vector<Track> tracks_;
  bool stale_ = true;
  bool worldLaidOut_ = false;
};

}  // namespace engine
