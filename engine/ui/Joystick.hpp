// The on-screen stick of the phone build: while held and dragged it sets two input axes in
// [-1, 1] from the pointer's offset from its centre, and puts them back to 0 on release.
#pragma once

#include <string>

#include "engine/ui/Selectable.hpp"

namespace engine {

class RectTransform;

class Joystick final : public Selectable, public IDragHandler {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float radius = 0;  // canvas units of full deflection; 0: half the rectangle's smaller side
  RectTransform* knob = nullptr;  // follows the pointer within the radius

  [[nodiscard]] Vector2 value() const { return value_; }
  [[nodiscard]] bool held() const { return pressed_; }

  void OnBeginDrag(Vector2 pointer) override { Follow(pointer); }
  void OnDrag(Vector2 pointer) override { Follow(pointer); }
  void OnEndDrag(Vector2 /*pointer*/) override {}
  [[nodiscard]] float dragThreshold() const override { return 0; }
  void OnDisable() override;

 protected:
  void Pressed(const PointerEventData& data) override { Follow(data.position); }
  void Released(const PointerEventData& data) override;

 private:
  void Follow(Vector2 canvasPoint);
  void Centre();
  Vector2 value_{};
};

}  // namespace engine
