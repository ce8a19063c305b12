// The template kinds of the crossbow hero: her hero (the user's and the computer's share one
// tuning asset), her bolts, her decoy and the mark her bolts leave on their victims.
#pragma once

namespace game {

// Registers her template kinds and adds her to the list of heroes.
void RegisterMerrithHero();

}  // namespace game
