// The 30-day calendar panel of the hub: thirty day cards from the UI pool, refilled one by one
// at every show; after the thirtieth claim the calendar starts again at day 1 on a later day.
#pragma once

#include <string>

#include "engine/core/Routine.hpp"
#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

class UIDailyReward final : public ControlUI {
 public:
  // The day card template (a designer value of the scene file).
  static inline std::string rowTemplate;

  const engine::Template* btn = nullptr;
  engine::Transform* content = nullptr;
  engine::RoutineHandle anim;

  // Restarts a finished cycle on a later day, then refills the cards.
  void UpdateInformation() override;

  static UIDailyReward* Build(engine::Transform* parent);

 private:
  engine::Routine Anim();
};

}  // namespace game
