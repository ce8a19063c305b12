// The pause panel: the music and effect switches, continue and quit.
#pragma once

#include <string>

#include "game/core/match/GameMode.hpp"
#include "game/core/screen/ControlUI.hpp"
#include "game/core/screen/IngameArt.hpp"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

namespace game {

class UIPause final : public ControlUI {
 public:
  engine::Image* music = nullptr;
  engine::Image* effect = nullptr;
  std::string musicOn, musicOff, effectOn, effectOff;

  // The switch images from the sound manager's switches.
  void UpdateInformation() override;
  void TurnOnOffEffect();
  void TurnOnOffMusic(Mode mode);
  // Leaves the match; a tournament match left is a tournament forfeited.
  void Quit();

  static UIPause* Build(engine::Transform* parent, const IngameArt& art);
};

}  // namespace game
