// Slider value, fill and pointer control.
#include "engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"

namespace engine {

// The limits are ordered first, so minValue may be the larger of the two.
float Slider::Clamped(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

// A reversed range works as both signs cancel: from 10 to 0, a value of 7 gives -3 / -10 = 0.3.
float Slider::normalizedValue() const {
  float span = maxValue - minValue;
  return std::fabs(span) < 1e-9f ? 0.0f : Clamp01((Clamped(value) - minValue) / span);
}

void Slider::SetValue(float v) {
  v = Clamped(v);
  // Dragging on past an end gives the same clamped value, so listeners are not called again.
  if (v == value) return;
  value = v;
  onValueChanged.Invoke(value);
}

void Slider::OnLayoutDone() {
  // A value written directly is clamped here without raising onValueChanged.
  value = Clamped(value);
  if (fill != nullptr) fill->fillAmount = FillShown();
  Selectable::OnLayoutDone();
}

float Slider::FillShown() const {
  const float share = normalizedValue();
  // With minFill 0.05 on a 0..100 range, a value of 1 shows 0.05 while 0 shows 0.
  const bool aboveMin = maxValue >= minValue ? Clamped(value) > minValue : Clamped(value) < minValue;
  return aboveMin ? std::max(share, Clamp01(minFill)) : share;
}

void Slider::SetFromPointer(Vector2 canvasPoint) {
  if (!interactable) return;
  const Canvas* canvas = Canvas::RootOf(*gameObject());
  if (canvas == nullptr) return;
  Vector2 local = canvas->CanvasToLocal(transform(), canvasPoint);
  Rect r = RectTransform::LocalRectOf(*gameObject());
  // For a rectangle from -100 to 100, a local x of 50 gives 0.75, which is 7.5 on a 0..10 range.
  float t = r.width > 0 ? Clamp01((local.x - r.x) / r.width) : 0.0f;
  SetValue(minValue + t * (maxValue - minValue));
  if (fill != nullptr) fill->fillAmount = FillShown();
}

void Slider::Pressed(const PointerEventData& data) { SetFromPointer(data.position); }
void Slider::OnBeginDrag(Vector2 pointer) { SetFromPointer(pointer); }
void Slider::OnDrag(Vector2 pointer) { SetFromPointer(pointer); }

}  // namespace engine
