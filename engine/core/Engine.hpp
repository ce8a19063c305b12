// The engine: owns the world, the routines, the scenes and the systems, and runs the fixed
// 1/60 s frame in its eight phases.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/KnownCast.hpp"
#include "engine/core/Scheduler.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"

namespace engine {

// A module that takes part in the frame at fixed phases (input, physics, animation boxes,
// drawing). Systems run in the order they were added.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void OnFrameStart() {}     // before input: clocks, queued main-thread work
  virtual void OnInput() {}          // phase 1
  virtual void OnPhysics() {}        // phase 2, skipped while the time scale is 0
  virtual void OnBoundingBoxes() {}  // phase 6
  virtual void OnDraw() {}           // phase 8
  virtual void OnFrameEnd() {}       // after destruction and scene loads
};

struct EngineOptions {
  bool headless = true;
};

class Engine final {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  [[nodiscard]] static Engine* Current() { return current_; }

  [[nodiscard]] World& world() { return world_; }
  [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
  [[nodiscard]] SceneManager& scenes() { return scenes_; }
  [[nodiscard]] bool headless() const { return options_.headless; }

  // The system of type T, created on first use.
  template <class T>
  T& System() {
    for (auto& s : systems_) {
      if (auto* t = KnownCast<T>(s.get())) return *t;
    }
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    systems_.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  [[nodiscard]] T* FindSystem() {
    for (auto& s : systems_) {
      if (auto* t = KnownCast<T>(s.get())) return t;
    }
    return nullptr;
  }
  void AddSystem(std::unique_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

  // One whole frame.
  void Step();
  void StepFrames(int count) {
    for (int i = 0; i < count; ++i) Step();
  }

  // Real time in a window comes from the wall clock; headless from the frame count.
  void SetRealClock(std::function<double()> clock) { realClock_ = std::move(clock); }

  void RequestQuit() { quitRequested_ = true; }
  [[nodiscard]] bool quitRequested() const { return quitRequested_; }
  // Raises OnApplicationQuit on every object once.
  void Quit();

 private:
  EngineOptions options_;
  Scheduler scheduler_;
  World world_;
  SceneManager scenes_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::function<double()> realClock_;
  bool quitRequested_ = false;
  bool quitRaised_ = false;
  static Engine* current_;
};

}  // namespace engine
