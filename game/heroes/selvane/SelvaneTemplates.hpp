// The template kinds of the duelist: her hero (the user's and the computer's share one tuning
// asset), her slash waves, her imprint and her heal zone.
#pragma once

namespace game {

// Registers her template kinds and adds her to the list of heroes.
void RegisterSelvaneHero();

}  // namespace game
