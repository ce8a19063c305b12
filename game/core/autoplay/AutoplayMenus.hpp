// `game --headless --autoplay menus`: the bot walks the menus between matches on the save it is
// given (MenusWalk: what is due claimed, the selected hero levelled, a hero and items bought when
// the wallet allows, an item equipped) and the run prints what it did as one JSON line on stdout:
//   {"mode":"menus","seed":1,"today":"2026-01-01","hero":1,
//    "claims":{"calendar":1,"firstWeek":1,"online":4,"pack":5,"quest":1,"achievement":0},
//    "claimed":{"coins":2000,"gems":8,"items":4},"levels":3,"items":3,"heroes":[],"equipped":5,
//    "spent":{"coins":1390,"gems":0},"coinsBefore":0,"coinsAfter":610,"gemsBefore":0,
//    "gemsAfter":8,"refused":[],"frames":72130}
// claims counts the claims by kind, claimed what their screens showed they pay, spent what the
// purchases showed they cost; levels are the levels bought for the selected hero (hero), items
// the items bought, heroes the ids of the heroes bought, equipped the item equipped (-1: none);
// coinsBefore, coinsAfter, gemsBefore and gemsAfter are the wallet from the menus' start to the
// quit; refused names each control whose press the screen offered and that changed nothing;
// frames counts the frames the walk ran. The same seed, day and save give the same line.
#pragma once

#include <iosfwd>

namespace engine {
class Engine;
}

namespace game {

struct AutoplayRequest;
struct AutoplaySettings;

// Walks the menus the game on `engine` shows now (the age question answered) and writes the line
// on `out`, after the quit. 0; 1, with the reason on `err`, when the walk cannot get through (a
// control or a page it goes through is missing).
[[nodiscard]] int RunMenusWalk(engine::Engine& engine, const AutoplaySettings& settings,
                               const AutoplayRequest& request, std::ostream& out, std::ostream& err);

}  // namespace game
