// The whole game for tests: the engine with its systems, headless; a preference store in a fresh
// temporary folder; the shipped designer tables; and the game scene built as the game builds it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "game/core/data/GameTables.hpp"

namespace gametest {

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the game scene now (the loading scene's load, without its frames).
  void StartGame();
  void Step(int frames = 1) { engine->StepFrames(frames); }
  // Presses and releases the active button of that name through the pointer, then runs the frame.
  bool Click(const std::string& buttonName);
  // Presses a key for a frame and lets go of it the next.
  void PressKey(engine::KeyCode key);

  // Draws the frame as it stands into <build>/screenshots/<name>.png.
  void Shot(const std::string& name);
  // Draws from now on at this screen size (a new render system), after one frame at it.
  void UseScreen(int width, int height);

  [[nodiscard]] static std::string AssetsDir();

  // Most tests play as an adult who answered the age question on an earlier run, so its panel
  // does not cover the menus; the age-gate tests clear this before SetUp.
  bool answeredAgeGate = true;
  std::filesystem::path dataDir;
  std::unique_ptr<engine::Engine> engine;
  game::GameTables tables;
};

}  // namespace gametest
