// The template kinds of the knife thrower: her hero (the user's and the computer's share one
// tuning asset) and her four knives with the glint of a ground knife.
#pragma once

namespace game {

// Registers her template kinds and adds her to the list of heroes.
void RegisterBrisovaHero();

}  // namespace game
