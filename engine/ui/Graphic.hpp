// Something an interface control shows: a colour, whether it stops presses, and the look a
// selectable control puts over it (pressed or disabled) without touching the designer's colour.
#pragma once

#include <string>

#include "engine/ui/UIBehaviour.hpp"

namespace engine {

class Graphic : public UIBehaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // Set by the control that uses this graphic for its state; multiplies color.
  Color stateTint = Color::White();
  // Set by a control that swaps sprites for its state; null shows the graphic's own.
  const std::string* stateSprite = nullptr;

  [[nodiscard]] bool IsRaycastTarget() const override { return raycastTarget; }
  [[nodiscard]] Color drawColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
  }
};

}  // namespace engine
