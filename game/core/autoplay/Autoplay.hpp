// `game --headless --autoplay MODE`: the autoplay bot plays one match of MODE from a start of
// the game, and the run prints the match's result as one JSON line on stdout, for example
//   {"mode":"campaign","level":1,"result":"win","seconds":41.25,"frames":2475,"coins":120,"gems":0,"limit":false}
// The second member names the match: "level" (campaign), "wave" (survival: the waves that came)
// or "round" (tournament, from 1). result is "win", "lose", or "none" when the time limit ended
// the run (limit true then); seconds and frames are the match's game time and frames; coins and
// gems what the wallet gained from it.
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
