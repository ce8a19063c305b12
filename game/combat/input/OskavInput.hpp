// The blade master's input: the shared reading of the buttons, the keys and the joystick,
// unchanged on both paths. Every action it starts (a swing, a skill, a walk, the release of the
// stick or the arrow keys, which stands him idle) ends a running meditation; the second skill-2
// press ends it with its closing clip. Whether the StopWatch may freeze him while he is locked is
// his own answer (StopWatchAllowedWhileLocked).
#pragma once

#include "game/combat/input/GetInput.hpp"

namespace game {

class OskavInput final : public GetInput {
 protected:
  void OnEditor() override { GetInput::OnEditor(); }
  void OnAndroid() override { GetInput::OnAndroid(); }
};

}  // namespace game
