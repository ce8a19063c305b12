// The shield hero's template kinds: her tuning (checked against her skeleton), her two sides,
// her burst and her beam; and her entry in the list of heroes.
#pragma once

namespace game {

void RegisterHalviraHero();

}  // namespace game
