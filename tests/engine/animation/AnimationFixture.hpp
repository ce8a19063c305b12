// Shared set-up for the animation tests: a running engine, skeleton files written into a fresh
// temporary folder, a figure object, and a log of the callbacks its animation state raised.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationState.hpp"
#include "engine/animation/SkeletonAnimation.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

namespace animtest {

// A small figure: a body box with an arm and a head, two bounding boxes, and animations
// whose event and window times fall on whole frames (1/60 s).
//   attack (0.5 s): events written out of order: hit@0.2 (7, 1.5, "slash"), late@0.5, swing@0;
//                   arm rotation 0 -> 90; window "hitbox" 0.2 to 0.3.
//   idle (1 s):     step@0, mid@0.5; body y 0 -> 0.1 -> 0.
//   run (0.25 s):   foot@0.1; window "hurtbox" 0 to 0.25.
//   wave (1 s):     arm rotation 30 -> 30; no events.
//   stomp (1 s):    one@0.5, two@0.5; window "hitbox" 0.5 to 0.75.
inline const char* kFigure = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 1,
     "attachment": {"shape": "box", "width": 0.5, "height": 1, "slot": "skin"}},
    {"name": "arm", "parent": "body", "x": 0.3, "y": 0.4,
     "attachment": {"shape": "box", "width": 0.6, "height": 0.1, "x": 0.3}},
    {"name": "head", "parent": "body", "y": 0.7,
     "attachment": {"shape": "circle", "radius": 0.2, "slot": "skin"}}
  ],
  "drawOrder": ["arm", "body", "head"],
  "skins": {
    "default": {"skin": "#ffffff", "arm": "#0000ff"},
    "yellow": {"skin": "#ffff00", "head": "#ff0000"}
  },
  "boundingBoxes": [
    {"name": "hitbox", "bone": "arm", "points": [[0, -0.1], [0.6, -0.1], [0.6, 0.1], [0, 0.1]]},
    {"name": "hurtbox", "bone": "body", "points": [[-0.25, -0.5], [0.25, -0.5], [0, 0.5]]}
  ],
  "animations": [
    {"name": "attack", "duration": 0.5,
     "events": [{"name": "hit", "time": 0.2, "int": 7, "float": 1.5, "string": "slash"},
                {"name": "late", "time": 0.5}, {"name": "swing", "time": 0}],
     "boxes": [{"box": "hitbox", "start": 0.2, "end": 0.3}],
     "bones": {"arm": [{"time": 0, "rotation": 0}, {"time": 0.5, "rotation": 90}]}},
    {"name": "idle", "duration": 1,
     "events": [{"name": "step", "time": 0}, {"name": "mid", "time": 0.5}],
     "bones": {"body": [{"time": 0, "y": 0}, {"time": 0.5, "y": 0.1}, {"time": 1, "y": 0}]}},
    {"name": "run", "duration": 0.25, "events": [{"name": "foot", "time": 0.1}],
     "boxes": [{"box": "hurtbox", "start": 0, "end": 0.25}]},
    {"name": "wave", "duration": 1, "bones": {"arm": [{"time": 0, "rotation": 30}]}},
    {"name": "stomp", "duration": 1, "events": [{"name": "one", "time": 0.5}, {"name": "two", "time": 0.5}],
     "boxes": [{"box": "hitbox", "start": 0.5, "end": 0.75}]}
  ]
})";

// A folder of its own per test, removed afterwards.
class TempDir final {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "anim-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file.string();
  }
  [[nodiscard]] std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override { figurePath = dir.Write("figure.json", kFigure); }

  // A figure object with its SkeletonAnimation awake.
  engine::SkeletonAnimation* MakeFigure(const std::string& name = "figure") {
    engine::GameObject* o = engine::GameObject::Create(name);
    auto* anim = o->AddComponent<engine::SkeletonAnimation>();
    anim->skeletonDataAsset = figurePath;
    EXPECT_TRUE(anim->Initialize(false));
    return anim;
  }

  // Writes "f<frame> <track> <kind> <name>" for every callback the state raises.
  void Record(engine::AnimationState& state) {
    state.onStart = [this](engine::TrackEntry& e) { Note(e, "start", e.animationName()); };
    state.onEvent = [this](engine::TrackEntry& e, const engine::EventData& ev) { Note(e, "event", ev.name); };
    state.onComplete = [this](engine::TrackEntry& e) { Note(e, "complete", e.animationName()); };
  }
  // Records as `Record` does, and after each start (event, complete) runs `also` on it: a
  // handler that acts on the state inside the callback.
  void RecordThenOnStart(engine::AnimationState& state, std::function<void(engine::TrackEntry&)> also) {
    Record(state);
    state.onStart = [record = state.onStart, also = std::move(also)](engine::TrackEntry& e) {
      record(e);
      also(e);
    };
  }
  void RecordThenOnEvent(engine::AnimationState& state,
                         std::function<void(engine::TrackEntry&, const engine::EventData&)> also) {
    Record(state);
    state.onEvent = [record = state.onEvent, also = std::move(also)](engine::TrackEntry& e, const engine::EventData& ev) {
      record(e, ev);
      also(e, ev);
    };
  }
  void RecordThenOnComplete(engine::AnimationState& state, std::function<void(engine::TrackEntry&)> also) {
    Record(state);
    state.onComplete = [record = state.onComplete, also = std::move(also)](engine::TrackEntry& e) {
      record(e);
      also(e);
    };
  }
  void Note(const engine::TrackEntry& e, const char* kind, const std::string& what) {
    calls.push_back("f" + std::to_string(engine::Time::frameCount) + " " + std::to_string(e.trackIndex()) +
                    " " + kind + " " + what);
  }

  TempDir dir;
  engine::Engine engine;
  std::string figurePath;
  std::vector<std::string> calls;
};

}  // namespace animtest
