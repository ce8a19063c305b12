// Pressed state and state look of the selectable controls.
#include "engine/ui/Selectable.hpp"

#include "engine/core/GameObject.hpp"

namespace engine {

// The graphic found is kept in targetGraphic; while none is found, each call searches again.
Graphic* Selectable::graphic() {
  if (targetGraphic == nullptr) targetGraphic = GetComponent<Graphic>();
  return targetGraphic;
}

void Selectable::ApplyLook() {
  Graphic* g = graphic();
  if (g == nullptr) return;
  // Both are reset first, so nothing lingers from an earlier state or transition.
  g->stateTint = Color::White();
  g->stateSprite = nullptr;
  if (transition == Transition::ColorTint) {
    g->stateTint = !interactable ? disabledColor : (pressed_ ? pressedColor : normalColor);
  } else if (transition == Transition::SpriteSwap) {
    if (!interactable && !disabledSprite.empty()) g->stateSprite = &disabledSprite;
    if (interactable && pressed_ && !pressedSprite.empty()) g->stateSprite = &pressedSprite;
  }
}

// Drops a held press without calling Released; a later OnPointerUp then returns early.
void Selectable::OnDisable() {
  pressed_ = false;
  ApplyLook();
}

void Selectable::OnPointerDown(const PointerEventData& data) {
  if (!interactable) return;
  pressed_ = true;
  ApplyLook();
  Pressed(data);
}

void Selectable::OnPointerUp(const PointerEventData& data) {
  if (!pressed_) return;
  pressed_ = false;
  ApplyLook();
  // A control switched off during the press still lets go and updates its look, but Released is
  // not raised.
  if (interactable) Released(data);
}

}  // namespace engine
