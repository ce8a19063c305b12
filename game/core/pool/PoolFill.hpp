// Pools filled to a match's needs before it starts, so that its busiest moments reuse objects
// instead of building them. A template names its pool and how many of it a match may have out
// at once in its designer values: "pool": "SkillPool" (or "EffectPool", "EffectSoundPool",
// "UIPool") and "poolExpected": N.
#pragma once

#include <cstddef>

namespace game {

// Tops up the pool of every loaded template that names one to its expected count, then makes
// what the fight would otherwise make in its frames: spare routine frames and the damage number's
// glyphs drawn once. Gives back the instances made (none once an earlier match has filled them).
std::size_t FillPoolsForMatch();

}  // namespace game
