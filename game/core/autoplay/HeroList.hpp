// `game --headless --list-heroes`: the heroes built so far, as one JSON line on stdout, for tools
// that play every built hero (a hero not built yet has the archer standing in for it), e.g.
//   {"heroes":[{"id":1,"name":"Pellis","levels":5}]}
// levels counts the hero's own behaviour levels as a computer hero (a hero with fewer than the
// tables ask plays its top one for the rest).
#pragma once

#include <iosfwd>

namespace engine {
class Engine;
}

namespace game {

// Loads the game on `engine` as the autoplay does and writes the line on `out`. 0; 1, with the
// reason on `err`, when the game does not come up.
[[nodiscard]] int RunHeroList(engine::Engine& engine, std::ostream& out, std::ostream& err);

}  // namespace game
