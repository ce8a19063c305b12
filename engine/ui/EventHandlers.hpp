// Pointer event interfaces a component can implement to hear presses and drags routed by the
// UISystem. Positions are in canvas units relative to the centre of the root canvas (y up);
// screen positions are pixels from the bottom-left corner (y up).
#pragma once

#include "engine/core/Math.hpp"

namespace engine {

struct PointerEventData {
  int pointerId = 0;
  Vector2 position{};        // canvas units
  Vector2 screenPosition{};  // pixels, y up
};

// Presses go to the top-most raycast target under the pointer, or the nearest ancestor of it
// that implements one of these.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// The up goes to whatever took the down, wherever the pointer is by then.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A click: the down and the up on the same control.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// Drags go to the nearest implementer at or above the pressed control. A drag begins once the
// pointer has moved dragThreshold() pixels from where it went down; OnBeginDrag gets that
// first point, OnDrag every later one, OnEndDrag the release point. When the dragged control is
// not the pressed one (a list dragged by one of its buttons), the press is cancelled at the
// drag's start: the button gets its up and no click. On release the order is: up, click, end.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(Vector2 pointer) = 0;
  virtual void OnDrag(Vector2 pointer) = 0;
  virtual void OnEndDrag(Vector2 pointer) = 0;
  [[nodiscard]] virtual float dragThreshold() const { return 10.0f; }
};

// A turn of the mouse wheel over the control, or over one of its children: the nearest
// implementer at or above the control under the mouse hears it. Above 0 is away from the user.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(float notches) = 0;
};

}  // namespace engine
