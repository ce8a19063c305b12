// The in-match HUD: the user's hero's HP and armour bars, portrait and name, the survival
// reserve icons, and the on-screen controls of a match (joystick, attack, four skills, dash,
// with the cooldown overlay over each skill and the dash).
//
// A button's picture is its icon, drawn beneath the button's own (clear) hit area, so that a
// skill on cooldown keeps its button whole while the button itself is put away: the overlay
// darkens the part of it still cooling, as a sweep, with the seconds left in its middle.
#pragma once

#include <string>
#include <vector>

#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Button;
class Image;
class Joystick;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The HUD's designer art.
struct HudArt {
  std::string attackSprite;
  std::string dashSprite;
  std::string joystickSprite;
  std::string knobSprite;
  std::vector<std::string> icons;  // portraits, index hero id - 1
};

class UIGameplay final : public ControlUI {
 public:
  static inline UIGameplay* ins = nullptr;

  static constexpr int kButtons = 6;   // attack, skills 1 to 4, dash
  static constexpr int kOverlays = 5;  // skills 1 to 4, dash
  static constexpr int kReserveIcons = 3;

  engine::Slider* HPBar = nullptr;
  engine::Slider* ArmorBar = nullptr;
  engine::Image* heroIcon = nullptr;
  std::vector<std::string> icons;
  engine::Text* heroNameText = nullptr;
  std::vector<engine::Image*> heroesSurvival;

  // The match controls; the match controller takes them over as its skill buttons, icons and
  // cooldown overlays.
  std::vector<engine::Button*> skillButtons;
  std::vector<engine::Image*> skillImages;
  std::vector<engine::Image*> cooldownImages;
  // The seconds left of each overlay's cooldown, in its middle (the same order).
  std::vector<engine::Text*> cooldownTexts;
  engine::Joystick* joystick = nullptr;

  // Both bars from the user's hero: the armour bar shows HP plus armour.
  void UpdateHPBar();
  // Portrait, name and, in a survival match, the reserve icons.
  void UpdateHeroIcon();
  // Each shown overlay's countdown, from its fill and the user's hero's cooldown of it.
  void UpdateCooldownTexts();
  // The whole seconds a cooldown of `cooldown` seconds whose overlay is filled to `fill` has
  // left, rounded up; 0 once it has run out.
  [[nodiscard]] static int SecondsLeft(float fill, float cooldown);

  // Draws every overlay cooling, with each digit its countdown may show, into frames that are
  // never shown: their darkened copies and glyphs are made as the HUD comes up at a match's
  // start, not at a skill's first cooldown mid-fight.
  void ShowCoolingAhead();

  void OnEnable() override { coolingAhead_ = true; }
  void LateUpdate() override;

  void Awake() override { ins = this; }
  void OnDestroy() override {
    if (ins == this) ins = nullptr;
  }

  static UIGameplay* Build(engine::Transform* parent, const HudArt& art);

 private:
  bool coolingAhead_ = false;
};

}  // namespace game
