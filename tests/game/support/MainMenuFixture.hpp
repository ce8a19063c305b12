// The whole game at its main menu, for the menu tests.
#pragma once

#include <gtest/gtest.h>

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
  game::UIMainMenu* menu = nullptr;
};

}  // namespace gametest
