// The template kinds of the brawler: her hero (the user's and the computer's share one tuning
// asset).
#pragma once

namespace game {

// Registers her template kinds and adds her to the list of heroes.
void RegisterDunnaHero();

}  // namespace game
