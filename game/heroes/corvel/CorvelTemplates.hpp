// The template kinds of the dual-gun hero: his hero (the user's and the computer's share one
// tuning asset), his bullet, his blast shot and his barrage bullet.
#pragma once

namespace game {

// Registers his template kinds and adds him to the list of heroes.
void RegisterCorvelHero();

}  // namespace game
