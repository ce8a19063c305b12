// The survival mode screen of the main menu: the four line-up slots, the hero chooser that fills
// a slot, dragging a slot's hero onto another slot to swap them, and the fight button, which
// takes presses only while the line-up holds a hero.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Button;
class Image;
class TemplateValues;
class Transform;
}  // namespace engine

namespace game {

class UIChangeHeroSurvival;

// The designer values of the survival screens (the "Survival" section of the scene file); the
// portraits are the game's hero portraits, index hero id - 1.
struct SurvivalSettings final {
  std::string plus, slotFrame;
  std::vector<std::string> portraits;
  std::string title, backText, fightText, hintText, closeText;

  [[nodiscard]] static SurvivalSettings Read(const engine::TemplateValues& values, std::vector<std::string> portraits);
};

class UISurvival final : public ControlUI {
 public:
  static inline SurvivalSettings settings;

  static constexpr engine::Color kFightOn{1, 1, 1, 1};
  static constexpr engine::Color kFightOff{0.5f, 0.5f, 0.5f, 1};

  engine::Button* backBtn = nullptr;
  UIChangeHeroSurvival* changeHero = nullptr;
  std::vector<engine::Image*> heroesIcon;  // the slot icons, in slot order
  std::vector<std::string> heroesSprite;   // index hero id - 1
  std::string plus;
  engine::Button* fight = nullptr;
  // True while a slot icon is dragged and for one frame after, so the tap that ends a drag does
  // not open the chooser.
  bool isDrag = false;

  // Hides the chooser and redraws the slots.
  void UpdateInformation() override;
  // The slot icons and the fight button from the line-up.
  void UpdateInformation2();
  [[nodiscard]] bool Check() const;
  // A slot was tapped: the chooser opens, unless the tap ended a drag.
  void ShowHeroSurvival();
  // Starts the survival run with the line-up.
  void Play();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  static UISurvival* Build(engine::Transform* parent);
};

}  // namespace game
