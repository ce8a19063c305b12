#include "game/core/GameMain.hpp"

namespace game {

int GameMain(int, char**) { return 0; }

}  // namespace game
