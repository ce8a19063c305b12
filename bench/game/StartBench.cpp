// A headless start, as the autoplay and the tests make it: from the process's first set-up step
// (settings, tables, the save, the systems and scenes) to the end of the loading scene's first
// frame, for a first start (a fresh save) and for a later one (a save made before). The first is
// timed cold, as the first thing the program does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "bench/game/GameRun.hpp"
#include "game/core/scene/GameScenes.hpp"

namespace {

// A first start makes its save (its creation waits on the disk); a later start opens it.
void TimeHeadlessStart(benchmark::State& state, const std::string& folder) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    bench::GameRun run(false, folder);
    if (!run.ok()) {
      state.SkipWithError(run.error().c_str());
      return;
    }
    run.engine().scenes().LoadNow(run.engine().world(), game::kLoadingScene);
    run.engine().Step();
    state.counters["start_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
}

void BM_HeadlessStartToFirstFrame(benchmark::State& state) { TimeHeadlessStart(state, {}); }
BENCHMARK(BM_HeadlessStartToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HeadlessStartToFirstFrameSavedGame(benchmark::State& state) {
  bench::OnSavedGame(state, false, [&state](const std::string& folder) { TimeHeadlessStart(state, folder); });
}
BENCHMARK(BM_HeadlessStartToFirstFrameSavedGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
