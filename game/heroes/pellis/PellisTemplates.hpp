// The template kinds of the archer: her hero (the user's and the computer's share one tuning
// asset), her arrows and her skill objects.
#pragma once

namespace game {

// Registers her template kinds and adds her to the list of heroes.
void RegisterPellisHero();

}  // namespace game
