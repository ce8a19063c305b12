// `game --headless --autoplay MODE`: the autoplay bot plays one match of MODE (campaign, survival,
// tournament, or a duel of two chosen heroes) from a start of the game, and the run prints the
// match's result as one JSON line on stdout, for example
//   {"mode":"duel","round":2,"hero":1,"enemy":1,"ai":3,"standin":false,"result":"win","seconds":16.2,
//    "frames":972,"coins":800,"gems":10,"limit":false,"stall":3.53}
// The second member names the match: "level" (campaign), "wave" (survival: the waves that came)
// or "round" (tournament and duel, from 1). hero is the user's hero, enemy and ai the first
// computer hero and its behaviour level; standin says a hero not built yet was stood in for.
// result is "win", "lose", "stall" (no hero's HP changed for the stall setting's seconds) or
// "none" when the time limit ended the run (limit true then); seconds and frames are the match's
// game time and frames; coins and gems what the wallet gained from it; stall the longest
// stretch without an HP change. `--autoplay menus` plays no match: it walks the menus
// (AutoplayMenus.hpp) and prints a line of its own.
#pragma once

#include <iosfwd>

#include "game/core/autoplay/AutoplayRequest.hpp"

namespace engine {
class Engine;
}

namespace game {

// Runs the game on `engine`, set up as the game sets itself up and with its scenes registered,
// through the menus into the requested match, lets the bot play it, and writes the line on
// `out`. 0; 1, with the reason on `err`, when the run cannot get to the match.
[[nodiscard]] int RunAutoplay(engine::Engine& engine, const AutoplayRequest& request, std::ostream& out,
                              std::ostream& err);

}  // namespace game
