// A row of the online-reward screen: it pops in when the screen reveals it.
#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace game {

class ControlRewardOnline final : public engine::Component {
 public:
  float scale = 1;  // the row's own size, recorded by the screen's first refresh

  // Starts the pop: from 0.7 of its size up to 1.1 and back to its size.
  void OnSpawn();
  void OnDisable() override;

 private:
  engine::RoutineHandle anim_;
};

}  // namespace game
