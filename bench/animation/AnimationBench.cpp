// Skeletal animation cost per frame: 50 figures of 15 bones, each with a looping walk on track
// 0 and an arm swing on track 1 that is set again from its complete handler, with events
// raised; then the drawing of the same crowd. The allocation counter shows what a steady frame
// asks of the heap (it should be nothing).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/AllocationCounter.hpp"
#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/animation/SkeletonRenderer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"

namespace {

using namespace engine;
using Json = nlohmann::json;

constexpr int kFigures = 50;
constexpr int kBones = 15;

// A hip with a torso, a chest, a head and two three-bone arms and legs, every bone drawn.
std::string WriteFigure() {
  // Gathers bones, skins and animations in one JSON document, writes it to the temporary folder
  // and returns its path.
  Json bones = Json::array();
  const char* names[kBones] = {"hip",   "torso", "chest", "neck",  "head",  "armL1", "armL2", "armL3",
                               "armR1", "armR2", "armR3", "legL1", "legL2", "legR1", "legR2"};
  // The entry at each index is the parent of the bone with that index in names. An empty string
  // marks the root, and each parent stands earlier in the list than its children.
  const char* parents[kBones] = {"",      "hip",   "torso", "chest", "neck",  "chest", "armL1", "armL2",
                                 "chest", "armR1", "armR2", "hip",   "legL1", "hip",   "legR1"};
  for (int i = 0; i < kBones; ++i) {
    Json b = {{"name", names[i]}, {"x", i == 0 ? 0.0 : 0.2}, {"y", 0.1 * i}, {"rotation", 5 * i}};
    if (parents[i][0] != '\0') b["parent"] = parents[i];
    b["attachment"] = i == 4 ? Json{{"shape", "circle"}, {"radius", 0.2}}
                             : Json{{"shape", "box"}, {"width", 0.3}, {"height", 0.1}, {"x", 0.15}};
    bones.push_back(b);
  }
  // The first and last keys are equal, so the looping walk closes without a jump.
  Json walkKeys = Json::object();
  for (int i = 0; i < kBones; ++i) {
    walkKeys[names[i]] = Json::parse(R"([{"time": 0, "rotation": -20, "y": 0},
                                          {"time": 0.4, "rotation": 20, "y": 0.05},
                                          {"time": 0.8, "rotation": -20, "y": 0}])");
  }
  // Five arm bones carry swing keys. armL3 has none, so only the walk has keys for it.
  Json swingKeys = Json::object();
  for (const char* arm : {"armR1", "armR2", "armR3", "armL1", "armL2"}) {
    swingKeys[arm] = Json::parse(
        R"([{"time": 0, "rotation": 0, "scaleX": 1}, {"time": 0.3, "rotation": 120, "scaleX": 1.2}])");
  }
  Json doc = {{"bones", bones},
              {"skins", {{"default", {{"hip", "#808080"}}}, {"yellow", {{"head", "#ffff00"}}}}},
              {"animations",
               {{{"name", "walk"},
                 {"duration", 0.8},
                 {"events", {{{"name", "footL"}, {"time", 0.0}}, {{"name", "footR"}, {"time", 0.4}}}},
                 {"bones", walkKeys}},
                {{"name", "swing"},
                 {"duration", 0.3},
                 {"events", {{{"name", "hit"}, {"time", 0.15}, {"int", 3}}}},
                 {"bones", swingKeys}}}}};
  // The name is fixed, so each call overwrites the same file. The unnamed stream closes at the end
  // of its statement, so the file is written out before the path is returned.
  const std::string path = (std::filesystem::temp_directory_path() / "bench-figure.json").string();
  std::ofstream(path) << doc.dump();
  return path;
}

// Throws away what it is given, so the draw benchmark times the renderers' own work and not the
// filling of pixels.
class CountingContext final : public DrawContext {
 public:
  // Adds the number of points, not one per polygon: a four-cornered polygon adds 4 where a circle
  // adds 1.
  void FillPolygon(std::span<const Vector2> points, Color) override {
    shapes += static_cast<long>(points.size());
  }
  void FillCircle(Vector2, float, Color) override { ++shapes; }
  void DrawLine(Vector2, Vector2, float, float, Color) override {}
  void DrawImage(const std::string&, const Vector2 (&)[4], Color) override {}
  void DrawText(const std::string&, Vector2, float, Color) override {}
  long shapes = 0;
};

// The pointers are borrowed: nothing here deletes the components.
struct Crowd {
  std::vector<SkeletonAnimation*> figures;
  std::vector<SkeletonRenderer*> renderers;
  long events = 0;
};

// The event handlers keep a reference to crowd, so it must stay in place for as long as the engine
// is stepped.
void BuildCrowd(Crowd& crowd) {
  const std::string path = WriteFigure();
  for (int i = 0; i < kFigures; ++i) {
    GameObject* o = GameObject::Create("figure");
    // Ten figures to a row: figure 37 stands at x 7, y 3. Odd ones are mirrored by the negative x
    // scale below.
    o->transform().localPosition = {static_cast<float>(i % 10), static_cast<float>(i / 10), 0};
    if (i % 2 == 1) o->transform().localScale = {-1, 1, 1};
    auto* anim = o->AddComponent<SkeletonAnimation>();
    anim->skeletonDataAsset = path;
    (void)anim->Initialize(false);
    AnimationState& state = anim->state();
    state.onEvent = [&crowd](TrackEntry&, const EventData&) { ++crowd.events; };
    // Without the track check, a completion on track 0 would restart the swing as well.
    state.onComplete = [&state](TrackEntry& e) {
      if (e.trackIndex() == 1) state.SetAnimation(1, "swing", false);
    };
    state.SetAnimation(0, "walk", true);
    state.SetAnimation(1, "swing", false);
    // Runs from 1.00 to 1.49, so the last figure finishes its 0.8 second walk in about 0.54
    // seconds.
    anim->timeScale = 1.0f + 0.01f * static_cast<float>(i);  // out of step, like a real crowd
    crowd.figures.push_back(anim);
    crowd.renderers.push_back(o->AddComponent<SkeletonRenderer>());
  }
}

void BM_Update50Skeletons(benchmark::State& state) {
  Engine engine;
  Crowd crowd;
  BuildCrowd(crowd);
  engine.StepFrames(120);  // warm up: track entry pools filled
  const long frames = bench::TimeFrames(state, [&] { engine.Step(); });
  // Events are counted from the first warm-up frame on, so the 120 warm-up frames belong in the
  // divisor too.
  state.counters["events_per_frame"] = static_cast<double>(crowd.events) / static_cast<double>(frames + 120);
}
BENCHMARK(BM_Update50Skeletons)->Unit(benchmark::kMicrosecond);

// The engine is not stepped inside the timed loop, so each iteration draws the same poses and
// animation cost stays out of the figure.
void BM_Draw50Skeletons(benchmark::State& state) {
  Engine engine;
  Crowd crowd;
  BuildCrowd(crowd);
  engine.StepFrames(30);
  CountingContext context;
  for (SkeletonRenderer* r : crowd.renderers) r->Draw(context);  // warm up the scratch buffers
  bench::TimeFrames(state, [&] {
    for (SkeletonRenderer* r : crowd.renderers) r->Draw(context);
  });
  // Uses the tally, so the compiler can't drop the counting as dead work.
  benchmark::DoNotOptimize(context.shapes);
}
BENCHMARK(BM_Draw50Skeletons)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
