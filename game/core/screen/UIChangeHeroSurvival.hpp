// The survival hero chooser: one button per owned hero, named, each with a badge naming the slot
// it holds, the owned ones side by side with no gaps for the others; pressing one puts that hero
// into the slot the chooser was opened for. And the drag that swaps two slots.
#pragma once

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class ControlChangeHeroSurvival;
class UISurvival;

// The survival line-up, `ControlGame::heroesSurvival`, with four slots whatever it held before.
[[nodiscard]] std::vector<int>* SurvivalLineUp();

class UIChangeHeroSurvival final : public ControlUI {
 public:
  std::vector<ControlChangeHeroSurvival*> heroes;
  std::vector<engine::Vector3> places;  // the chooser's cells, filled in order by the owned heroes
  int vt = 0;  // the slot being filled
  UISurvival* survival = nullptr;

  void Change(int slot) { vt = slot; }
  // Shows the button of each owned hero, with its name and badge, in the first free cell.
  void UpdateInformation() override;
};

class ControlChangeHeroSurvival final : public engine::Component {
 public:
  engine::Button* t = nullptr;
  int heroID = 0;
  engine::Image* numberImage = nullptr;
  engine::Text* numberText = nullptr;
  engine::Text* heroName = nullptr;
  int vt = 0;
  UIChangeHeroSurvival* chooser = nullptr;

  // Puts the hero into the chooser's slot; a hero already in another slot trades places with
  // the one there (which may be none).
  void Choose();
  // The badge names the hero's slot, counted from 1; none when it has none.
  void Refresh();
  // The hero's slot in the line-up, or -1.
  [[nodiscard]] int Check() const;
};

// A slot icon that can be dragged onto another slot's place to swap the two slots.
class MoveHeroSwitch final : public engine::Component, public engine::IDragHandler {
 public:
  // Closer than this to another slot's place, a drop swaps the two.
  static constexpr float kSwapDistance = 74;

  int index = 0;
  std::vector<engine::Transform*> transforms;  // the four slots' places, in slot order
  engine::Vector3 pos{};                       // this icon's place
  UISurvival* survival = nullptr;

  // The icon follows the pointer, in its parent's own units whatever the canvas's size.
  void Move(engine::Vector2 pointer);
  // The drop: swap with the slot it is over, go home, redraw.
  void Switch();

  void OnBeginDrag(engine::Vector2 pointer) override;
  void OnDrag(engine::Vector2 pointer) override { Move(pointer); }
  void OnEndDrag(engine::Vector2 pointer) override;

  void Awake() override;
  // Hidden mid-drag, the icon goes home.
  void OnDisable() override;

 private:
  engine::Routine EndDrag();
};

}  // namespace game
