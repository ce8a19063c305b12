// The command line of the autoplay: --autoplay MODE with --level N, --hero ID and --hero-level N,
// and for a duel --enemy ID, --ai LEVEL and --enemy-level N, with what they need and what they do
// not go with; --autoplay menus, the walk through the menus, takes none of them.
#pragma once

#include <optional>
#include <string>

#include "game/core/autoplay/AutoplayRequest.hpp"

namespace engine {
class CommandLine;
}

namespace game {

// Without --autoplay or any of its flags: true and no request. A bad value, or a flag missing or
// out of place: false and the message.
[[nodiscard]] bool ReadAutoplayFlags(const engine::CommandLine& cl, std::optional<AutoplayRequest>& out,
                                     std::string& error);

}  // namespace game
