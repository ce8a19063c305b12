// Joystick deflection and axis output.
#include "engine/ui/Joystick.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

void Joystick::Follow(Vector2 canvasPoint) {
  if (!pressed_ || !interactable) return;
  const Canvas* canvas = Canvas::RootOf(*gameObject());
  if (canvas == nullptr) return;
  Rect r = RectTransform::LocalRectOf(*gameObject());
  float reach = radius > 0 ? radius : std::min(r.width, r.height) * 0.5f;
  if (reach <= 0) return;
  // Measured from the rectangle's centre in the stick's own space. With a reach of 50, an offset
  // of (60, 80) gives (1.2, 1.6), of length 2, which is cut to (0.6, 0.8); the knob then sits (30,
  // 40) from the centre.
  Vector2 offset = canvas->CanvasToLocal(transform(), canvasPoint) - r.centre();
  Vector2 v = offset / reach;
  float m = v.Magnitude();
  // Limits the length, not each axis, so a diagonal push keeps its direction and never exceeds
  // full deflection.
  if (m > 1) v = v / m;
  value_ = v;
  Input::SetAxis(horizontalAxis, v.x);
  Input::SetAxis(verticalAxis, v.y);
  if (knob != nullptr) knob->transform().localPosition = Vector3(r.centre() + v * reach);
}

// Shared by release and disabling; both axes must be zeroed here because Follow only writes them
// on pointer events.
void Joystick::Centre() {
  value_ = {};
  Input::SetAxis(horizontalAxis, 0);
  Input::SetAxis(verticalAxis, 0);
  if (knob != nullptr) knob->transform().localPosition = Vector3(RectTransform::LocalRectOf(*gameObject()).centre());
}

void Joystick::Released(const PointerEventData&) { Centre(); }

void Joystick::OnDisable() {
  // A stick hidden while held must not leave the hero walking.
  if (pressed_ || value_.x != 0 || value_.y != 0) Centre();
  Selectable::OnDisable();
}

}  // namespace engine
