// The kind of match, and the two music choices of the sound manager.
#pragma once

namespace game {

enum class GameMode : int { Campaign = 0, Survival = 1, Tournament = 2 };

enum class Mode : int { MainMenu = 0, Ingame = 1 };

}  // namespace game
