/*
 * Switches objects on and off for the screens; a screen is activated first, then refreshed.
 */
#include "game/core/screen/ControlUI.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void ControlUI::Show(bool value) {
  gameObject()->SetActive(value);
  if (value) UpdateInformation();
}

void SetShown(const engine::Component* control, bool value) {
  if (control != nullptr) control->gameObject()->SetActive(value);
}

}  // namespace game
