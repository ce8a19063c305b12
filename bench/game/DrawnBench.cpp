// The game drawn in a window on SDL's software renderer, as a phone without a graphics driver
// would draw it: the time from start to the first drawn frame of the main menu, the CPU a drawn
// menu frame and a drawn match frame cost, and the peak memory of the run. Run the program on
// its own (the start is timed cold, as the first thing the process does). The match frame is
// read against its floor (DrawnFloor.hpp), drawn in turn with it in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench/AllocationCounter.hpp"
#include "bench/FrameSpread.hpp"
#include "bench/game/DrawnFloor.hpp"
#include "bench/game/GameRun.hpp"
#include "engine/render/RenderSystem.hpp"
#include "game/core/autoplay/AutoplayStart.hpp"

namespace {

using bench::GameRun;

// Half a minute: by then the match has shown each of its skills on cooldown, each sound and
// number look, so what the timed frames draw is what a steady match draws (a first sight makes
// its kept copy once).
constexpr int kWarmupFrames = 1800;
constexpr long kTimedFrames = 600;

// From the process's first set-up step (settings, tables, the save, the window) to the end of
// the first frame that draws the main menu: a first start makes its save, a later one opens it.
void TimeDrawnStart(benchmark::State& state, const std::string& folder) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    GameRun run(true, folder);
    std::string error;
    if (!run.ok() || !game::OpenMenus(run.engine(), error)) {
      state.SkipWithError((run.error() + error).c_str());
      return;
    }
    state.counters["start_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["peak_mb"] = bench::PeakMemoryMB();
}

void BM_DrawnStartToFirstMenuFrame(benchmark::State& state) { TimeDrawnStart(state, {}); }
BENCHMARK(BM_DrawnStartToFirstMenuFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DrawnStartToFirstMenuFrameSavedGame(benchmark::State& state) {
  bench::OnSavedGame(state, true, [&state](const std::string& folder) { TimeDrawnStart(state, folder); });
}
BENCHMARK(BM_DrawnStartToFirstMenuFrameSavedGame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DrawnMenuFrame(benchmark::State& state) {
  GameRun run(true);
  if (!run.ToMenus()) {
    state.SkipWithError(run.error().c_str());
    return;
  }
  run.engine().StepFrames(kWarmupFrames);
  bench::TimeFrameSpread(state, kTimedFrames, [&] { run.engine().Step(); });
  state.counters["peak_mb"] = bench::PeakMemoryMB();
}
BENCHMARK(BM_DrawnMenuFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_DrawnMatchFrame(benchmark::State& state) {
  GameRun run(true);
  game::AutoplayRequest request;
  request.level = 10;
  if (!run.ToMenus() || !run.ToMatch(request)) {
    state.SkipWithError(run.error().c_str());
    return;
  }
  const std::size_t started = run.EndOfMatchStart();
  GameRun::KeepAlive();
  run.engine().StepFrames(kWarmupFrames);
  GameRun::KeepAlive();
  const std::size_t warmUp = bench::AllocationCount() - started;
  // The run's peak so far: the floor's own layers below would add to it.
  const double peak = bench::PeakMemoryMB();
  // The floor's frames run in turn with the match's, one after each, in the same window: both
  // are read under the same load and find the caches as a match frame leaves them.
  // floor_cpu_us is the floor's mean, floor_ratio the match's over it.
  bench::DrawnFloor floor(*engine::RenderSystem::Current());
  if (!floor.ok()) {
    state.SkipWithError("no floor");
    return;
  }
  double floorCpu = 0;
  std::size_t floorAllocations = 0;
  bench::TimeFrameSpread(state, kTimedFrames, [&] { run.engine().Step(); },
                         [&] {
                           const std::size_t allocations = bench::AllocationCount();
                           const double start = bench::ThreadCpuMicros();
                           floor.Frame();
                           floorCpu += bench::ThreadCpuMicros() - start;
                           floorAllocations += bench::AllocationCount() - allocations;
                         });
  const double floorMean = floorCpu / static_cast<double>(kTimedFrames);
  // What the floor's own frames asked of the heap (SDL's present) is not the match's.
  state.counters["allocs_per_frame"] =
      state.counters["allocs_per_frame"] - static_cast<double>(floorAllocations) / static_cast<double>(kTimedFrames);
  // Every allocation of the match after its start: the warm-up's (its first sights) and the timed
  // frames', not the benchmark's own bookkeeping.
  state.counters["allocs_after_start"] = bench::MatchAllocations(state, warmUp, kTimedFrames);
  state.counters["floor_cpu_us"] = floorMean;
  state.counters["floor_ratio"] = state.counters["cpu_us"] / floorMean;
  state.counters["hud_pixels"] = static_cast<double>(floor.blendedPixels());
  if (engine::RenderSystem* render = engine::RenderSystem::Current()) {
    const auto held = render->context().ImagesHeld();
    state.counters["image_mb"] = static_cast<double>(held.bytes) / (1024.0 * 1024.0);
    state.counters["image_textures"] = static_cast<double>(held.textures);
  }
  state.counters["peak_mb"] = peak;
}
BENCHMARK(BM_DrawnMatchFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  bench::UseSoftwareRenderer();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
