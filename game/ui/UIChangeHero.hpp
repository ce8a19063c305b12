// The hero chooser of the hero screen: one row per hero, whose change control is there only
// while the hero is owned; the hero in use stands out with its mark.
#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "game/core/look/Widgets.hpp"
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
  engine::Image* card = nullptr;       // lit for the hero in use
  engine::Image* inUse = nullptr;      // shown on the hero in use
};

class UIChangeHero final : public ControlUI {
 public:
  static constexpr engine::Color kCard = widgets::colors::kShade;
  static constexpr engine::Color kCardInUse{0.95f, 0.70f, 0.20f, 0.30f};

  std::vector<ControlChangeHero*> heroes;

  void UpdateInformation() override;
};

}  // namespace game
