// Picture work done once per cached texture: decoding at a size, stretching, baking a tint,
// and the nine pieces of a nine-slice.
#pragma once

#include <array>

#include "RasterCache.h"
#include "SdlHandles.h"
#include "engine/Math.h"
#include "engine/Resources.h"

namespace engine::sdl {

// The sprite's pixels; an SVG rasterised to fit `width` × `height` (0 × 0: its own size), taken
// from `cache` when it holds that raster and kept there when it does not.
SurfacePtr DecodeSprite(const SpriteAsset& sprite, int width, int height, RasterCache* cache = nullptr);
// `source` stretched (filtered) to exactly `width` × `height`, in RGBA.
SurfacePtr Stretched(SDL_Surface& source, int width, int height);
// `source` turned clockwise by `quarterTurns` quarter turns (1 to 3), in RGBA.
SurfacePtr Turned(SDL_Surface& source, int quarterTurns);
// The colour multiplied into every pixel, as SDL's colour modulation would at each draw.
SurfacePtr Tinted(SurfacePtr source, SDL_Color tint);
// The largest rect, equally far from every edge, whose pixels are all fully opaque: the whole
// of an opaque picture, the inside of a panel with rounded corners; empty when there is none.
SDL_Rect OpaqueCore(SDL_Surface& surface);

struct SlicePiece {
  SDL_Rect source;
  SDL_FRect target;
};

// The nine pieces of `sprite` drawn from a source of `sourceSize` pixels (`sourceScale` times
// its declared size) into `target`, corners `borderScale` times the sprite's borders, shrunk
// when the target is too small for them. Empty pieces are left out (`count`).
struct SlicePieces {
  std::array<SlicePiece, 9> pieces;
  int count = 0;
};
SlicePieces NineSlice(const SpriteAsset& sprite, SDL_Point sourceSize, Vector2 sourceScale, const SDL_FRect& target,
                      float borderScale);

}  // namespace engine::sdl
