// Applies queued input at the start of each frame.
#pragma once

#include "engine/core/Engine.hpp"

namespace engine {

class InputSystem final : public EngineSystem {
 public:
  void OnInput() override;
};

}  // namespace engine
