// The celebration of a hero just bought: its portrait pops in over a turning glow.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "game/core/screen/ControlUI.hpp"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class UIBuyHero final : public ControlUI {
 public:
  int heroID = 0;
  engine::Image* heroImg = nullptr;
  std::vector<std::string> heroIcons;
  engine::Image* efx = nullptr;
  engine::Text* heroName = nullptr;
  float rotateSpeed = 0;  // degrees a frame

  void UpdateInformation() override;
  void Update() override;
  void OnDisable() override;

  static UIBuyHero* Build(engine::Transform* page);

 private:
  engine::Vector3 heroScale_{1, 1, 1};
  engine::RoutineHandle anim_;
};

}  // namespace game
