// Colours as SDL takes them, for the SDL drawing context's files.
#pragma once

#include <cmath>

#include <SDL.h>

#include "engine/core/Math.hpp"

namespace engine::sdlcolours {

inline constexpr SDL_Color kNoTint{255, 255, 255, 255};

// RGBA in one number, red highest: a key for what is kept per colour.
inline Uint32 Packed(SDL_Color c) {
  return (static_cast<Uint32>(c.r) << 24) | (static_cast<Uint32>(c.g) << 16) | (static_cast<Uint32>(c.b) << 8) | c.a;
}

inline Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }
inline SDL_Color ToSdl(Color c) { return SDL_Color{Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

}  // namespace engine::sdlcolours
