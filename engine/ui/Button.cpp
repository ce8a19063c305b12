// Button events and the button registry.
#include "engine/ui/Button.hpp"

#include <algorithm>

namespace engine {

namespace {
// A function-local static is built on first use, so even a button constructed during static
// initialisation finds the list ready.
std::vector<Button*>& Buttons() {
  static std::vector<Button*> all;
  return all;
}
}  // namespace

Button::Button() { Buttons().push_back(this); }

Button::~Button() {
  auto& all = Buttons();
  // Erase-remove closes the gap without reordering the rest, so All keeps its creation order.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Button*>& Button::All() { return Buttons(); }

void Button::Pressed(const PointerEventData&) { onDown.Invoke(); }
void Button::Released(const PointerEventData&) { onUp.Invoke(); }

void Button::OnPointerClick(const PointerEventData&) {
  if (interactable && isActiveAndEnabled()) onClick.Invoke();
}

}  // namespace engine
