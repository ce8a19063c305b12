// Times each of a run of frames on its own and reports their spread: the median, the 99.9th
// percentile and the worst frame, in microseconds, with the allocations a frame made. For
// figures a mean hides: one slow frame in a thousand is a visible hitch.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <utility>
#include <vector>

#include "bench/AllocationCounter.hpp"

namespace bench {

// The value below which `fraction` of the sorted samples lie.
[[nodiscard]] inline double Percentile(const std::vector<double>& sorted, double fraction) {
  if (sorted.empty()) return 0;
  const auto at = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(at, sorted.size() - 1)];
}

// CPU time this thread has used, in microseconds.
[[nodiscard]] inline double ThreadCpuMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Runs `frames` frames in each iteration of `state` (run the benchmark with Iterations(1)), each
// timed on its own, with `between` (untimed) after each. On the wall clock: median_us, p999_us and worst_us; on the calling thread's
// CPU clock: cpu_us (the mean), p999_cpu_us and worst_cpu_us. A frame that waits (on the disk,
// a lock) shows in the first and not in the second; on a loaded machine, so does a frame the
// system took the core from. allocs_per_frame counts every allocation of the process.
template <class Frame, class Between>
void TimeFrameSpread(benchmark::State& state, long frames, Frame&& frame, Between&& between) {
  using Clock = std::chrono::steady_clock;
  const auto capacity = static_cast<std::size_t>(frames) * static_cast<std::size_t>(state.max_iterations);
  std::vector<double> wall;
  std::vector<double> cpu;
  wall.reserve(capacity);
  cpu.reserve(capacity);
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    for (long i = 0; i < frames; ++i) {
      const double cpuStart = ThreadCpuMicros();
      const Clock::time_point start = Clock::now();
      frame();
      wall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      cpu.push_back(ThreadCpuMicros() - cpuStart);
      between();
    }
  }
  const std::size_t allocations = AllocationCount() - before;
  const double count = static_cast<double>(wall.empty() ? 1 : wall.size());
  double cpuTotal = 0;
  for (double c : cpu) cpuTotal += c;
  std::sort(wall.begin(), wall.end());
  std::sort(cpu.begin(), cpu.end());
  state.counters["median_us"] = Percentile(wall, 0.5);
  state.counters["p999_us"] = Percentile(wall, 0.999);
  state.counters["worst_us"] = wall.empty() ? 0 : wall.back();
  state.counters["cpu_us"] = cpuTotal / count;
  state.counters["p999_cpu_us"] = Percentile(cpu, 0.999);
  state.counters["worst_cpu_us"] = cpu.empty() ? 0 : cpu.back();
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / count;
}

template <class Frame>
void TimeFrameSpread(benchmark::State& state, long frames, Frame&& frame) {
  TimeFrameSpread(state, frames, std::forward<Frame>(frame), [] {});
}

}  // namespace bench
