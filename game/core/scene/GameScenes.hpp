// The game's two scenes: the loading scene (0) and the game scene (1), built from the designer
// values of assets/scenes/, and the builders of the game's templates.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

struct GameTables;

constexpr int kLoadingScene = 0;
constexpr int kGameScene = 1;

// Registers both scenes with the engine. The tables are the loaded designer tables; the scene
// values come from assets/scenes/game.json. False (with the reason) when that file is unusable.
[[nodiscard]] bool RegisterGameScenes(engine::Engine& engine, const GameTables& tables, std::string& error);
// The images the first screen shows: the "Loading" section's `decodeAhead` in
// assets/scenes/game.json; none when that file does not read.
[[nodiscard]] std::vector<std::string> FirstScreenImages();
// Starts decoding them on a worker, so they are ready by the first drawn frame: the first step
// of a start with a window, before the settings, the tables and the save are read.
void DecodeFirstScreenAhead();
// Registers the builder of every template kind the game's assets name.
void RegisterGameTemplates();

}  // namespace game
