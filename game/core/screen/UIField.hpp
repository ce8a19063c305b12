// The two top-level screen sets the screen root switches between.
#pragma once

namespace game {

enum class UIField : int { MainMenu = 0, Ingame = 1 };

}  // namespace game
