// The settings panel: the music and effect switches.
#pragma once

#include <string>

#include "engine/core/Math.hpp"
#include "game/core/screen/ControlUI.hpp"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class UISetting final : public ControlUI {
 public:
  engine::GameObject* setting = nullptr;
  engine::Image* music = nullptr;
  engine::Image* effect = nullptr;
  std::string musicOn, musicOff, effectOn, effectOff;

  void UpdateInformation() override;
  void TurnOnOffEffect();
  // `mode` chooses the music a switch back on restarts (menu or match).
  void TurnOnOffMusic(int mode);
  // The panel pops in: from 0.7 of its size back to its size in seven frames.
  void Anim();

  void Awake() override;

  static UISetting* Build(engine::Transform* parent);

 private:
  engine::Routine PopIn();
  engine::RoutineHandle popIn_;
  // The panel's own size, so an interrupted pop-in never leaves it smaller.
  engine::Vector3 setScale_{1, 1, 1};
};

}  // namespace game
