// A headless start, as the autoplay and the tests make it: from the process's first set-up step
// (settings, tables, the save, the systems and scenes) to the end of the loading scene's first
// frame. Timed cold, as the only thing the program does.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/game/GameRun.hpp"
#include "game/core/scene/GameScenes.hpp"

namespace {

void BM_HeadlessStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    bench::GameRun run(false);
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
BENCHMARK(BM_HeadlessStartToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
