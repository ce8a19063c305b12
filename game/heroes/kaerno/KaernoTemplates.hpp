// The template kinds of the swordsman: his hero (the user's and the computer's share one tuning
// asset, checked against his skeleton and his six weapon slots when it loads) and his tornado.
#pragma once

#include <string>

namespace engine {
class Template;
}

namespace game {

// The load check of his tuning: six weapon slots, the thrust's, the whirl's and the other area
// slots of kind "area", the dash's of kind "touch", none used up by its first hit. False with an
// error naming the template and the slot.
[[nodiscard]] bool KaernoSlotsCheck(const engine::Template& t, std::string& error);

// Registers his template kinds and adds him to the list of heroes.
void RegisterKaernoHero();

}  // namespace game
