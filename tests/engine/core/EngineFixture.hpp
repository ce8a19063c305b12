// A running engine for tests: one world, frames stepped by hand, a clean clock each time.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

namespace enginetest {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine = std::make_unique<engine::Engine>(); }
  void TearDown() override { engine.reset(); }
  void Step(int frames = 1) { engine->StepFrames(frames); }

  std::unique_ptr<engine::Engine> engine;
};

// A component whose routines and callbacks a test supplies.
class Probe final : public engine::Component {
 public:
  std::function<void()> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;
  void Awake() override { if (onAwake) onAwake(); }
  void OnEnable() override { if (onEnable) onEnable(); }
  void Start() override { if (onStart) onStart(); }
  void Update() override { if (onUpdate) onUpdate(); }
  void OnDisable() override { if (onDisable) onDisable(); }
  void OnDestroy() override { if (onDestroy) onDestroy(); }
};

}  // namespace enginetest
