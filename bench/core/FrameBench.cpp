// One frame of a busy battlefield: 200 active objects with a per-frame step and 2,000 routines
// waiting on timers, plus the cost of starting and ending a routine. The allocation counter
// shows what a steady frame asks of the heap (it should be nothing).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/AllocationCounter.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Collider2D.hpp"

namespace {

using namespace engine;

class Walker final : public Component {
 public:
  void Update() override {
    Vector3 p = transform().localPosition;
    p.x += speed * Time::deltaTime;
    if (p.x > 10 || p.x < -10) speed = -speed;
    transform().localPosition = p;
  }
  float speed = 3;
};

Routine Ticker(float period) {
  for (;;) co_await WaitSeconds{period};
}

Routine Blink() {
  co_await NextFrame{};
}

void BuildBattlefield(int objects, int routines, int colliders = 0) {
  for (int i = 0; i < objects; ++i) {
    GameObject* o = GameObject::Create("unit");
    o->transform().localPosition = {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) * 0.4f, 0};
    o->AddComponent<Walker>()->speed = 1.0f + static_cast<float>(i % 7);
    if (i < colliders) o->AddComponent<BoxCollider2D>()->size = {0.6f, 0.6f};
  }
  Walker* owner = GameObject::Create("routines")->AddComponent<Walker>();
  for (int i = 0; i < routines; ++i) (void)owner->StartRoutine(Ticker(0.05f + 0.01f * static_cast<float>(i % 50)));
}

// Times whole frames of the battlefield once the warm-up has let every routine and every pair
// of colliders come round, counting the heap allocations the timed frames make.
void TimeFrames(benchmark::State& state, int colliders, int warmupFrames) {
  Engine engine;
  BuildBattlefield(200, 2000, colliders);
  engine.StepFrames(warmupFrames);
  bench::TimeFrames(state, [&] { engine.Step(); });
}

void BM_Frame200Objects2000Routines(benchmark::State& state) { TimeFrames(state, 0, 120); }
BENCHMARK(BM_Frame200Objects2000Routines)->Unit(benchmark::kMicrosecond);

// The whole busy frame: the same battlefield with 100 of the units carrying a trigger collider
// that walks through the others.
void BM_Frame200Objects2000Routines100Colliders(benchmark::State& state) { TimeFrames(state, 100, 600); }
BENCHMARK(BM_Frame200Objects2000Routines100Colliders)->Unit(benchmark::kMicrosecond);

void BM_StartAndEndRoutine(benchmark::State& state) {
  Engine engine;
  Walker* owner = GameObject::Create("owner")->AddComponent<Walker>();
  for (int i = 0; i < 64; ++i) (void)owner->StartRoutine(Blink());
  engine.Step();
  std::size_t before = bench::AllocationCount();
  long runs = 0;
  for (auto _ : state) {
    RoutineHandle h = owner->StartRoutine(Blink());
    owner->StopRoutine(h);
    ++runs;
  }
  state.counters["allocs_per_routine"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(runs);
}
BENCHMARK(BM_StartAndEndRoutine);

}  // namespace

BENCHMARK_MAIN();
