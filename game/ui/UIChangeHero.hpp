// The hero chooser of the hero screen: one row per hero, whose change control is there only
// while the hero is owned.
#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ControlChangeHero final : public engine::Component {
 public:
  int heroID = 0;
  engine::Text* heroName = nullptr;
  engine::Button* changeButton = nullptr;
  engine::Image* lockImage = nullptr;  // over the portrait while the hero is locked
};

class UIChangeHero final : public ControlUI {
 public:
  std::vector<ControlChangeHero*> heroes;

  void UpdateInformation() override;
};

}  // namespace game
