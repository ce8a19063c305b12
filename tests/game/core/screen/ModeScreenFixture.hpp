// The whole game at its main menu, for the three mode screens: opening a screen, dragging, and
// whether a control is shown.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "tests/game/support/MainMenuFixture.hpp"

namespace gametest {

class ModeScreenFixture : public MainMenuFixture {
 protected:
  void Open(game::MainMenuField field) {
    menu->Change(static_cast<int>(field));
    Step();
  }

  // Presses a control, drags the pointer to a screen point in `steps` moves, one a frame, and lets
  // go there.
  void Drag(const engine::Component& from, engine::Vector2 to, int steps = 4) {
    const engine::Vector2 start = engine::UISystem::ScreenCentre(from);
    engine::UISystem::PressAt(start);
    Step();
    for (int i = 1; i <= steps; ++i) {
      engine::UISystem::MoveTo(start + (to - start) * (static_cast<float>(i) / static_cast<float>(steps)));
      Step();
    }
    engine::UISystem::ReleaseAt(to);
    Step();
  }

  [[nodiscard]] static bool Shown(const engine::Component* c) {
    return c != nullptr && c->gameObject()->activeInHierarchy();
  }

};

}  // namespace gametest
