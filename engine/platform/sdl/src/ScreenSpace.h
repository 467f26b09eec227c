// Conversions between engine coordinates (pixels, origin lower left) and SDL's (origin upper left).
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine::sdl {

inline SDL_FRect ToSdl(const Rect& r, float screenHeight) {
  return {r.x, screenHeight - r.yMax(), r.width, r.height};
}

inline Rect FromSdl(const SDL_FRect& r, float screenHeight) { return {r.x, screenHeight - r.y - r.h, r.w, r.h}; }

inline Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace engine::sdl
