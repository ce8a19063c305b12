// The whole game started and two frames on, for the tests that walk it by its buttons as a player
// does.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "tests/game/support/GameFixture.hpp"

namespace gametest {

class StartedGameFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGame();
    Step(2);
  }

  // Presses the button and fails the test when no active button has that name.
  void Press(const std::string& name) { ASSERT_TRUE(Click(name)) << "no button " << name; }
};

}  // namespace gametest
