// Base of the controls that take presses: the interactable switch, the pressed state, and the
// look for each state (a colour tint or a sprite swap on the target graphic).
#pragma once

#include <string>

#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

enum class Transition : uint8_t { None, ColorTint, SpriteSwap };

class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Selectable() { layoutDoneEachFrame_ = true; }

  // A control that is not interactable still takes the presses under it (nothing beneath
  // reacts) but does nothing with them.
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Graphic* targetGraphic = nullptr;  // null: the Graphic on this object
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::string pressedSprite;   // SpriteSwap; empty keeps the graphic's own
  std::string disabledSprite;

  [[nodiscard]] bool isPressed() const { return pressed_; }
  [[nodiscard]] bool IsRaycastTarget() const override { return true; }
  void OnLayoutDone() override { ApplyLook(); }
  void OnDisable() override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

 protected:
  // Raised only while interactable.
  virtual void Pressed(const PointerEventData& /*data*/) {}
  virtual void Released(const PointerEventData& /*data*/) {}
  void ApplyLook();
  [[nodiscard]] Graphic* graphic();

  bool pressed_ = false;
};

}  // namespace engine
