// The template kinds of the gunner: his hero (the user's and the computer's share one tuning
// asset), his shots, grenade, traps and shells.
#pragma once

namespace game {

// Registers his template kinds and adds him to the list of heroes.
void RegisterOmrikHero();

}  // namespace game
