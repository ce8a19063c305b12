// Runs the platform's per-frame work at the start of each frame: work posted to the main thread
// (web answers, ad events), the sound clock, and the ad overlay's countdown.
#pragma once

#include "engine/core/Engine.hpp"

namespace engine {

class PlatformSystem final : public EngineSystem {
 public:
  void OnFrameStart() override;

 private:
  double lastReal_ = -1;
};

}  // namespace engine
