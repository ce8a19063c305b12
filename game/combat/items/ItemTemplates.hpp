// The template kinds of the item effect objects: the Wardsoul guard and the Cinderplate aura.
#pragma once

namespace game {

void RegisterItemTemplates();

}  // namespace game
