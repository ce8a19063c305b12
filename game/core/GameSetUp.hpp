// The set-up every way of running the game shares (the game itself, the tests and the
// benchmarks): the engine's loaders pointed at the assets folder, and the engine's systems with
// the game's templates and scenes.
#pragma once

#include <string>

namespace engine {
class Engine;
struct RenderOptions;
}  // namespace engine

namespace game {

class GameTables;

// Points the template, sound and image loaders at `assets`.
void UseAssets(const std::string& assets);
// The systems the game runs on (platform, input, interface, drawing), then the game's template
// builders and its two scenes. False, with the reason, when the scenes cannot be built.
[[nodiscard]] bool AddGameSystems(engine::Engine& eng, const GameTables& tables, const engine::RenderOptions& render,
                                  std::string& error);

}  // namespace game
