/*
 * Hands the command line to GameMain and returns its result.
 */
#include "game/core/GameMain.hpp"

int main(int argc, char** argv) { return game::GameMain(argc, argv); }
