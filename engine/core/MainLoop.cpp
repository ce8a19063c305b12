/*
 * Steps the engine until it is asked to quit or the frame limit is reached, then calls Quit on
 * either path. The limit holds in both modes, and 0 runs no frames.
 */
#include "engine/core/MainLoop.hpp"

#include <chrono>
#include <thread>

#include "engine/core/Engine.hpp"
#include "engine/core/Time.hpp"

namespace engine {

void RunMainLoop(Engine& engine, const LoopOptions& options) {
  using Clock = std::chrono::steady_clock;
  if (options.headless) {
    for (long i = 0; (options.frames < 0 || i < options.frames) && !engine.quitRequested(); ++i) engine.Step();
    engine.Quit();
    return;
  }
  const auto start = Clock::now();
  engine.SetRealClock([start] { return std::chrono::duration<double>(Clock::now() - start).count(); });
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Time::kFrameSeconds));
  auto next = Clock::now();
  long done = 0;
  while (!engine.quitRequested() && (options.frames < 0 || done < options.frames)) {
    engine.Step();
    ++done;
    // The deadline moves on from the last deadline, not from now, so one slow frame is made up by
    // shorter sleeps afterwards.
    next += frame;
    auto now = Clock::now();
    if (next > now) {
      std::this_thread::sleep_until(next);
    } else if (now - next > frame * 10) {
      next = now;  // fell far behind (a breakpoint, a stall): don't race to catch up
    }
  }
  engine.Quit();
}

}  // namespace engine
