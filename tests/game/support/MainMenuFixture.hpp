// The whole game at its main menu, for the menu tests, at the reference shape or a phone's.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/RenderSystem.hpp"
#include "game/ui/UIMainMenu.hpp"
#include "tests/game/support/GameFixture.hpp"

namespace gametest {

class MainMenuFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGame();
    Step();
    menu = game::UIMainMenu::ins;
    ASSERT_NE(menu, nullptr);
  }

  // 19.5 : 9 at the reference height.
  static constexpr int kPhoneWidth = 1560;
  static constexpr int kPhoneHeight = 720;

  // From here on the game draws to a phone-shaped screen; the screen fitter follows next frame.
  void UsePhoneScreen() {
    engine::RenderOptions options;
    options.width = kPhoneWidth;
    options.height = kPhoneHeight;
    engine->AddSystem(std::make_unique<engine::RenderSystem>(options));
    Step();
  }
  game::UIMainMenu* menu = nullptr;
};

}  // namespace gametest
