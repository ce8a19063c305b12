#include "game/core/autoplay/AutoplayTouch.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/core/match/ControlGame.hpp"

namespace game {

using engine::UISystem;
using engine::Vector2;

Vector2 AutoplayTouch::PressPoint(const engine::Component& control) {
  const engine::GameObject& object = *control.gameObject();
  const engine::Canvas* canvas = engine::Canvas::RootOf(object);
  if (canvas == nullptr) return {};
  const Vector2 centre =
      object.transform().TransformPoint(engine::RectTransform::LocalRectOf(object).centre());
  return canvas->DrawSpaceToScreen(centre);
}

void AutoplayTouch::Play(const AutoplayIntent& intent, const ControlGame& controls) {
  const engine::Joystick* stick = controls.joystick;
  if (intent.Walks() && stick != nullptr) {
    Hold(*stick, {static_cast<float>(intent.x), static_cast<float>(intent.y)});
  } else {
    LetGo();
  }
  if (intent.button < 0 || intent.button >= static_cast<int>(controls.skillButtons.size())) return;
  if (const engine::Button* button = controls.skillButtons[static_cast<std::size_t>(intent.button)]) {
    const Vector2 at = PressPoint(*button);
    UISystem::PressAt(at, kButtonFinger);
    UISystem::ReleaseAt(at, kButtonFinger);
  }
}

void AutoplayTouch::Hold(const engine::Joystick& stick, Vector2 direction) {
  // The stick did not take the finger (a panel over it took the press) or let go of it (a won
  // match, a pause): as a player would, the finger lifts and goes down on its centre again. A
  // press of a finger still down would only move it.
  if (holding_ && !stick.held()) LetGo();
  if (!holding_) {
    Measure(stick);
    UISystem::PressAt(centre_, kStickFinger);
    holding_ = true;
    at_ = centre_;
  }
  const Vector2 to = centre_ + direction * (reach_ / direction.Magnitude());
  if (to == at_) return;
  UISystem::MoveTo(to, kStickFinger);
  at_ = to;
}

void AutoplayTouch::Measure(const engine::Joystick& stick) {
  const engine::GameObject& object = *stick.gameObject();
  centre_ = PressPoint(stick);
  reach_ = 0;
  const engine::Canvas* canvas = engine::Canvas::RootOf(object);
  const engine::Rect rect = engine::RectTransform::LocalRectOf(object);
  if (canvas == nullptr || rect.width <= 0) return;
  Vector2 corners[4];
  engine::RectTransform::WorldCorners(object, corners);
  const float pixelsPerUnit =
      std::abs(canvas->DrawSpaceToScreen(corners[1]).x - canvas->DrawSpaceToScreen(corners[0]).x) /
      rect.width;
  // The stick's own rule for a full deflection: its radius, or half its smaller side.
  const float reach = stick.radius > 0 ? stick.radius : std::min(rect.width, rect.height) * 0.5f;
  reach_ = reach * pixelsPerUnit;
}

void AutoplayTouch::LetGo() {
  if (!holding_) return;
  UISystem::ReleaseAt(at_, kStickFinger);
  holding_ = false;
}

}  // namespace game
