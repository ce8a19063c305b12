// Counts every heap allocation of the process, whoever asks (malloc, calloc, realloc, the
// aligned forms and operator new, which asks malloc; SQLite's and SDL's included), so a
// benchmark can show that a steady frame allocates nothing.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>

namespace bench {

[[nodiscard]] std::size_t AllocationCount();

// Runs `frame` once an iteration and reports the heap allocations the timed frames made, as the
// counter "allocs_per_frame". The caller warms up first, so steady frames should show 0. Gives
// back the number of frames run.
template <class Frame>
long TimeFrames(benchmark::State& state, Frame&& frame) {
  const std::size_t before = AllocationCount();
  long frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
  return frames;
}

// The allocations of a match after its start: `warmUp` counted before its timed frames, and the
// timed frames' own from the "allocs_per_frame" counter (so the benchmark's bookkeeping around
// them is left out).
[[nodiscard]] inline double MatchAllocations(benchmark::State& state, std::size_t warmUp, long timedFrames) {
  const double timed = state.counters["allocs_per_frame"].value * static_cast<double>(timedFrames);
  return static_cast<double>(warmUp) + std::round(timed);
}

}  // namespace bench
