// Runs frames until the game quits: paced to 60 a second on the wall clock in a window, as
// fast as possible and for a fixed count when headless.
#pragma once

namespace engine {

class Engine;

struct LoopOptions {
  bool headless = true;
  long frames = -1;  // headless: how many frames; -1 runs until quit
};

void RunMainLoop(Engine& engine, const LoopOptions& options);

}  // namespace engine
