// An item slot of the hero screen: a press shows that item in the screen's item area.
#pragma once

#include "engine/core/Component.hpp"

namespace game {

class UICharacter;

class ButtonChangeItem final : public engine::Component {
 public:
  int itemID = 0;  // the item's stock slot
  UICharacter* character = nullptr;

  // Takes the presses of the button on its own object.
  void Start() override;
  void Change();
};

}  // namespace game
