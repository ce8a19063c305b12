// The blade master's input: the common keyboard reading, unchanged.
#pragma once

#include "game/combat/input/GetInput.hpp"

namespace game {

class OskavInput final : public GetInput {
 protected:
  void OnEditor() override { GetInput::OnEditor(); }
};

}  // namespace game
