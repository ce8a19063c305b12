// The game as the benchmarks run it: a fresh data folder, the designer tables and settings from
// assets/, the engine with the game's systems, then the menus (the age question answered) and a
// match started the way a player starts it. Headless, or drawn in a window on SDL's software
// renderer (SDL's dummy video and audio drivers stand in for a screen and a sound card, so the
// drawing, the window's present and the music are all real work).
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "game/core/autoplay/AutoplayRequest.hpp"
#include "game/core/data/GameTables.hpp"

namespace bench {

class GameRun final {
 public:
  // Everything up to the engine with its systems and scenes; ok() says whether it got there. The
  // save is a fresh one in a folder of its own, removed at the end, or the one kept in `folder`.
  explicit GameRun(bool drawn, const std::string& folder = {});
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  [[nodiscard]] bool ok() const { return error_.empty(); }
  [[nodiscard]] const std::string& error() const { return error_; }
  [[nodiscard]] engine::Engine& engine() { return *engine_; }

  // From the loading scene to the main menu, the age question answered.
  bool ToMenus();
  // The requested match on the field, played by the bot.
  bool ToMatch(const game::AutoplayRequest& request);
  // The match start ends with its first frame on the field, in which what the start spawned (the
  // heroes, their input) runs its Start: runs that frame and gives back the process's allocation
  // count at its end, from which a match's allocations are counted.
  std::size_t EndOfMatchStart();
  // Gives every hero on the field HP enough to last any run, so the frames timed are fighting.
  static void KeepAlive();
  // Brings computer heroes onto the field until `count` stand there (lasting ones).
  static void FillField(int count);

 private:
  std::string folder_;
  bool ownFolder_ = true;
  std::string error_;
  game::GameTables tables_;
  std::unique_ptr<engine::Engine> engine_;
};

// Sets up what every drawn run shares before SDL starts: the dummy video and audio drivers and
// the software renderer.
void UseSoftwareRenderer();
// Runs `time` on a folder that holds a save made by one run from the loading scene to the menus
// (the start of a player who has played before), then removes the folder; the benchmark is
// skipped when no save could be made.
void OnSavedGame(benchmark::State& state, bool drawn, const std::function<void(const std::string& folder)>& time);
// The peak resident memory of the process so far, in MB.
[[nodiscard]] double PeakMemoryMB();

}  // namespace bench
