// The template kinds of the shadow ninja: his hero (the user's and the computer's share one
// tuning asset, checked against his skeleton and his four weapon slots when it loads), his
// shuriken, his shadow (also his flankers) and his mark.
#pragma once

#include <string>

namespace engine {
class Template;
}

namespace game {

// The load check of his tuning: four weapon slots, each of kind "atk" (the finishing blade) or
// "area" (the contact-list weapon), none used up by its first hit. False with an error naming
// the template and the slot.
[[nodiscard]] bool DrommSlotsCheck(const engine::Template& t, std::string& error);

// Registers his template kinds and adds him to the list of heroes.
void RegisterDrommHero();

}  // namespace game
