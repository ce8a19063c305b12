// The game started in a test, with a copy of its save taken as a kill at a chosen moment would
// leave it on disk: at every save write while a sweep watches, and wherever the test asks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PlayerPrefs.hpp"
#include "game/core/match/ControlGame.hpp"
#include "game/core/save/GameManager.hpp"
#include "game/core/screen/UI.hpp"
#include "game/core/screen/UIField.hpp"
#include "tests/game/support/GameFixture.hpp"
#include "tests/support/ChildProcess.hpp"
#include "tests/support/TempDir.hpp"

namespace gametest {

class KillSweepFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    StartGame();
    Step(2);
    gm = game::GameManager::ins;
    cg = game::ControlGame::ins;
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(cg, nullptr);
  }

  // Runs the frames of a match start until its screens show, and in a tournament its versus
  // intro too.
  void StepOntoTheField() {
    for (int i = 0; i < 120 && game::UI::ins->field != game::UIField::Ingame; ++i) Step();
    ASSERT_EQ(game::UI::ins->field, game::UIField::Ingame);
    if (cg->gameMode == game::GameMode::Tournament) {
      Step(static_cast<int>(game::ControlGame::kVersusSeconds * 60) + 2);
    }
    ASSERT_NE(cg->player, nullptr);
  }

  // The built game, run on its own.
  static testsupport::ProcessRun Game(const std::vector<std::string>& args) {
    return testsupport::RunProcess(GAME_EXECUTABLE, args);
  }

  // The save's files as they stand: what a kill at this moment leaves behind.
  void KillPoint() {
    // Every write made before this one is in the log, as the store's writer thread has it a
    // moment later.
    engine::PlayerPrefs::Flush();
    const std::filesystem::path copy = kills_.Path() / std::to_string(copies_++);
    std::filesystem::create_directories(copy);
    const std::filesystem::path file = engine::PlayerPrefs::FilePath();
    for (const char* suffix : {"", "-wal", "-shm"}) {
      const std::filesystem::path from = file.string() + suffix;
      if (std::filesystem::exists(from)) std::filesystem::copy_file(from, copy / from.filename());
    }
    points.push_back(copy);
  }
  void KillAtEveryWrite(bool on) {
    if (on) {
      gm->SetWriteObserver([this](std::string_view) { KillPoint(); });
    } else {
      gm->SetWriteObserver({});
    }
  }

  std::vector<std::filesystem::path> points;
  game::GameManager* gm = nullptr;
  game::ControlGame* cg = nullptr;

 private:
  testsupport::TempDir kills_{"kill-sweep"};
  int copies_ = 0;
};

}  // namespace gametest
