// The template kind of the blade master: his hero (the user's and the computer's share one
// tuning asset, checked against his skeleton, both sets of clip names included, and his two
// weapon slots when it loads).
#pragma once

#include <string>

namespace engine {
class Template;
}

namespace game {

// The load check of his tuning: two area slots, the blade's switched by his clips ("hitBox") and
// the strike's switched by his skill 1 alone (no "hitBox"), none used up by its first hit. False
// with an error naming the template and the slot.
[[nodiscard]] bool OskavSlotsCheck(const engine::Template& t, std::string& error);

// Registers his template kind and adds him to the list of heroes.
void RegisterOskavHero();

}  // namespace game
