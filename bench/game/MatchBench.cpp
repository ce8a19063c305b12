// Frames of matches as they are played: the game started from its loading scene, a mode's start
// through its screen, the bot playing the user's hero against computer heroes at their
// behaviour levels, arrows, skills, dodges, effects, the HUD and the saves a fight makes
// (counted hits, the online countdown). Heroes are given HP enough to last the run, so the frames
// timed are steady fighting. Allocations are counted for every allocator of the process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench/AllocationCounter.hpp"
#include "bench/FrameSpread.hpp"
#include "bench/game/GameRun.hpp"
#include "engine/core/Time.hpp"
#include "game/core/autoplay/AutoplaySettings.hpp"
#include "game/core/match/ControlGame.hpp"

namespace {

using bench::GameRun;

// A level that sends two computer heroes.
constexpr int kLevel = 10;
// Three minutes of fighting, for the pools to have grown to what the fight asks at its busiest.
constexpr int kWarmupFrames = 10800;

game::AutoplayRequest Campaign(int level) {
  game::AutoplayRequest request;
  request.level = level;
  return request;
}

game::AutoplayRequest Survival() {
  game::AutoplayRequest request;
  request.mode = game::AutoplayMode::Survival;
  return request;
}

double ComputerHeroes() {
  const game::ControlGame* cg = game::ControlGame::ins;
  return cg != nullptr ? static_cast<double>(cg->activeEnemys.size()) : 0;
}

void BM_CampaignMatchFrame(benchmark::State& state) {
  GameRun run(false);
  if (!run.ToMenus() || !run.ToMatch(Campaign(kLevel))) {
    state.SkipWithError(run.error().c_str());
    return;
  }
  const std::size_t started = run.EndOfMatchStart();
  GameRun::KeepAlive();
  run.engine().StepFrames(kWarmupFrames);
  GameRun::KeepAlive();
  const std::size_t warmUp = bench::AllocationCount() - started;
  const long frames = bench::TimeFrames(state, [&] { run.engine().Step(); });
  state.counters["computer_heroes"] = ComputerHeroes();
  // Every allocation of the match after its start: the warm-up's and the timed frames'.
  state.counters["allocs_after_start"] = bench::MatchAllocations(state, warmUp, frames);
}
BENCHMARK(BM_CampaignMatchFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// A survival fight with the field held at `heroes` computer heroes: what a frame costs against
// the number of heroes it runs.
void RunSurvivalFight(benchmark::State& state, int heroes, long frames) {
  GameRun run(false);
  if (!run.ToMenus() || !run.ToMatch(Survival())) {
    state.SkipWithError(run.error().c_str());
    return;
  }
  const std::size_t started = run.EndOfMatchStart();
  GameRun::FillField(heroes);
  run.engine().StepFrames(kWarmupFrames);
  GameRun::FillField(heroes);
  const std::size_t warmUp = bench::AllocationCount() - started;
  bench::TimeFrameSpread(state, frames, [&] { run.engine().Step(); });
  state.counters["computer_heroes"] = ComputerHeroes();
  // Every allocation of the match after its start, the heroes brought on to fill the field (as a
  // wave brings them) included.
  state.counters["allocs_after_start"] = bench::MatchAllocations(state, warmUp, frames);
}

void BM_SurvivalFightFrame(benchmark::State& state) {
  RunSurvivalFight(state, static_cast<int>(state.range(0)), 3000);
}
BENCHMARK(BM_SurvivalFightFrame)->ArgName("heroes")->Arg(2)->Arg(6)->Arg(12)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ten minutes of a twelve-hero fight with its saves: the slow frames, not the usual one.
void BM_LongSurvivalFight(benchmark::State& state) { RunSurvivalFight(state, 12, 36000); }
BENCHMARK(BM_LongSurvivalFight)->Iterations(1)->Unit(benchmark::kMillisecond);

// The match loop of an autoplay run: from the match's first frame on the field to its end (or
// the run's time limit), against the match time it covers.
void RunAutoplayLoop(benchmark::State& state, const game::AutoplayRequest& request) {
  game::AutoplaySettings settings;
  std::string error;
  GameRun run(false);
  if (!game::AutoplaySettings::Read(settings, error) || !run.ToMenus() || !run.ToMatch(request)) {
    state.SkipWithError((error + run.error()).c_str());
    return;
  }
  const auto limit = static_cast<long>(std::ceil(settings.timeLimitSeconds / engine::Time::kFrameSeconds));
  long frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    while (frames < limit && !game::ControlGame::ins->MatchEnded()) {
      run.engine().Step();
      ++frames;
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["times_real_time"] =
      seconds > 0 ? static_cast<double>(frames) * engine::Time::kFrameSeconds / seconds : 0;
}

void BM_AutoplayCampaignLoop(benchmark::State& state) { RunAutoplayLoop(state, Campaign(1)); }
BENCHMARK(BM_AutoplayCampaignLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AutoplaySurvivalLoop(benchmark::State& state) { RunAutoplayLoop(state, Survival()); }
BENCHMARK(BM_AutoplaySurvivalLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
