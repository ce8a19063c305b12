// A push button: down, up and click listeners. The up goes to the pressed button even when the
// pointer has left it; a click needs the down and the up on this same button.
#pragma once

#include <vector>

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class Button final : public Selectable, public IPointerClickHandler {
 public:
  Button();
  ~Button() override;

  UIEvent<> onClick;
  UIEvent<> onDown;
  UIEvent<> onUp;

  void OnPointerClick(const PointerEventData& data) override;

  // Every button alive, in creation order (for finding one by name in tests and bots).
  [[nodiscard]] static const std::vector<Button*>& All();

 protected:
  void Pressed(const PointerEventData& data) override;
  void Released(const PointerEventData& data) override;
};

}  // namespace engine
