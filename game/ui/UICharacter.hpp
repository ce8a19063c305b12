// The hero screen: picks the hero to play and the item to take into matches.
#pragma once

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Transform;
}

namespace game {

class UICharacter final : public ControlUI {
 public:
  // The hero shown on the screen (counted from 1) and the item selected (an item slot).
  int selectedHero = 1;
  int selectedItem = -1;

  // The only writer of the selected hero.
  void ChangeHero();
  void EquipItem();
  void UnequipItem();

  static UICharacter* Build(engine::Transform* parent);
};

}  // namespace game
