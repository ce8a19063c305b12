// A value between minValue and maxValue shown by a fill image (a health bar), and set by
// pressing or dragging along the control when interactable.
#pragma once

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class Image;

class Slider final : public Selectable, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  // May be written directly (clamped when shown); SetValue also tells the listeners.
  float value = 1;
  bool wholeNumbers = false;
  Image* fill = nullptr;  // its fillAmount follows the value
  // The least share of the bar the fill shows while the value is above minValue, so that a
  // sliver left (a hero's last HP) still reads as some; 0 shows the share as it is.
  float minFill = 0;
  UIEvent<float> onValueChanged;

  void SetValue(float v);
  [[nodiscard]] float normalizedValue() const;
  // The share of the bar the fill shows: the normalised value, at least minFill above minValue.
  [[nodiscard]] float FillShown() const;

  void OnLayoutDone() override;
  void OnBeginDrag(Vector2 pointer) override;
  void OnDrag(Vector2 pointer) override;
  void OnEndDrag(Vector2 /*pointer*/) override {}
  [[nodiscard]] float dragThreshold() const override { return 0; }

 protected:
  void Pressed(const PointerEventData& data) override;

 private:
  void SetFromPointer(Vector2 canvasPoint);
  [[nodiscard]] float Clamped(float v) const;
};

}  // namespace engine
