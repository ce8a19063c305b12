// The template kinds of the archer: her hero (the user's and the computer's share one tuning
// asset), her arrows and her skill objects.
#pragma once

namespace game {

void RegisterPellisTemplates();

}  // namespace game
