#pragma once

namespace game {

// Registers Tovrik's template kinds and adds him to the list of heroes.
void RegisterTovrikHero();

}  // namespace game
