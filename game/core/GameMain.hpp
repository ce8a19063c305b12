// The game's entry point: reads the command line and runs the game.
#pragma once

namespace game {

int GameMain(int argc, char** argv);

}  // namespace game
