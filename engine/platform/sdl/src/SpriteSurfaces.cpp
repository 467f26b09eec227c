/*
 * Turns sprite files into surfaces in main memory and works out the rects for drawing them.
 * DecodeSprite makes the first surface; Stretched, Turned and Tinted take one and give back a
 * surface for the next step, with a null SurfacePtr standing for failure. OpaqueCore and NineSlice
 * touch no pixels and return only geometry. No state is kept here between calls: the raster cache
 * belongs to the caller.
 */
#include "SpriteSurfaces.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string_view>

namespace engine::sdl {

SurfacePtr DecodeSprite(const SpriteAsset& sprite, int width, int height, RasterCache* cache) {
  // A bitmap comes back at its own size; `width`, `height` and `cache` play no part for it.
  if (!sprite.vector) return SurfacePtr(IMG_Load(sprite.file.c_str()));
  size_t size = 0;
  const std::unique_ptr<char, decltype(&SDL_free)> data(static_cast<char*>(SDL_LoadFile(sprite.file.c_str(), &size)), SDL_free);
  if (!data) return nullptr;
  // SDL_image loses memory on a document without an <svg> element; such a file is no picture.
  if (std::string_view(data.get(), size).find("<svg") == std::string_view::npos) {
    // Leaves a reason for a caller that reads SDL_GetError after the null result.
    IMG_SetError("not an SVG picture");
    return nullptr;
  }
  const std::string_view svg(data.get(), size);
  // A raster at the document's own size, or with only one side given, is not cached. The lookup is
  // by the document's text, so a hit saves the rasterising but not the reading of the file.
  const bool cached = cache && width > 0 && height > 0;
  if (cached) {
    if (SurfacePtr kept = cache->Find(svg, width, height)) return kept;
  }
  // The stream reads straight from `data`, which must therefore outlive the decoding. The sized
  // SVG loader does not close its stream, hence the SDL_RWclose below.
  SDL_RWops* memory = SDL_RWFromConstMem(data.get(), static_cast<int>(size));
  if (!memory) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(memory, width, height));
  SDL_RWclose(memory);
  if (surface && cached) cache->Keep(svg, width, height, *surface);
  return surface;
}

SurfacePtr Stretched(SDL_Surface& source, int width, int height) {
  // The conversion also makes a copy, so `source` stays as it was, even when the size already
  // fits. The linear stretch needs both surfaces in the same 32-bit format.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba || (rgba->w == width && rgba->h == height)) return rgba;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out || SDL_SoftStretchLinear(rgba.get(), nullptr, out.get(), nullptr) != 0) return nullptr;
  return out;
}

SurfacePtr Turned(SDL_Surface& source, int quarterTurns) {
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_RGBA32, 0));
  // An odd number of turns swaps the sides: 40 × 10 becomes 10 × 40.
  const bool sideways = quarterTurns % 2 != 0;
  if (!rgba) return nullptr;
  const int w = rgba->w, h = rgba->h;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, sideways ? h : w, sideways ? w : h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) return nullptr;
  // `pitch` counts bytes and may exceed four times the width, so the row is found in bytes before
  // the cast to pixels.
  const auto pixel = [](SDL_Surface& s, int x, int y) -> Uint32& {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + y * s.pitch)[x];
  };
  // Rows run top to bottom: a clockwise turn sends the left column to the top row.
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Uint32 value = pixel(*rgba, x, y);
      // For a 3 × 2 picture the top left pixel (0, 0) goes to (1, 0) with one turn, to (2, 1) with
      // two and to (0, 2) with three. `default` stands for three turns, so the count must be 1 to
      // 3.
      switch (quarterTurns) {
        case 1: pixel(*out, h - 1 - y, x) = value; break;
        case 2: pixel(*out, w - 1 - x, h - 1 - y) = value; break;
        default: pixel(*out, y, w - 1 - x) = value; break;
      }
    }
  }
  return out;
}

SurfacePtr Tinted(SurfacePtr source, SDL_Color tint) {
  // A null source passes through, so a failed step before this one needs no check by the caller.
  // Only r, g and b count; the tint's alpha is not baked in.
  if (!source || (tint.r == 255 && tint.g == 255 && tint.b == 255)) return source;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!out) return nullptr;
  // Without blending, the source's alpha is copied as it is; blending onto the empty surface would
  // darken half-transparent edges.
  SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
  SDL_SetSurfaceColorMod(source.get(), tint.r, tint.g, tint.b);
  if (SDL_BlitSurface(source.get(), nullptr, out.get(), nullptr) != 0) return nullptr;
  return out;
}

namespace {

// Every pixel of `area` (inside the surface) fully opaque; `surface` is locked, 32 bits a pixel.
bool IsOpaque(const SDL_Surface& surface, const SDL_Rect& area, Uint32 alphaMask) {
  // An area without pixels passes as opaque. One pixel with alpha 254 is enough to fail.
  bool opaque = true;
  for (int y = area.y; y < area.y + area.h && opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = area.x; x < area.x + area.w; ++x) {
      if ((row[x] & alphaMask) != alphaMask) {
        opaque = false;
        break;
      }
    }
  }
  return opaque;
}

SDL_Rect Inset(const SDL_Surface& surface, int by) { return {by, by, surface.w - 2 * by, surface.h - 2 * by}; }

}  // namespace

SDL_Rect OpaqueCore(SDL_Surface& surface) {
  const Uint32 alphaMask = surface.format->Amask;
  if (alphaMask == 0) return Inset(surface, 0);
  // The lock is tried last, so this return never leaves the surface locked.
  if (surface.format->BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0) return {0, 0, 0, 0};
  // A larger inset leaves a smaller rect, so opacity only gets likelier as the inset grows:
  // search for the smallest inset that is all opaque, after the common case of no inset.
  int low = IsOpaque(surface, Inset(surface, 0), alphaMask) ? 0 : 1;
  // For 10 × 6 this is 3, which leaves 4 × 0. If only the corner pixels are clear, the search runs
  // from 1 to 3, finds 2 opaque, then 1, and the core is {1, 1, 8, 4}.
  int high = low == 0 ? 0 : (std::min(surface.w, surface.h) + 1) / 2;  // this inset leaves nothing
  while (low < high) {
    const int middle = (low + high) / 2;
    if (IsOpaque(surface, Inset(surface, middle), alphaMask)) high = middle;
    else low = middle + 1;
  }
  SDL_UnlockSurface(&surface);
  const SDL_Rect core = Inset(surface, low);
  return core.w > 0 && core.h > 0 ? core : SDL_Rect{0, 0, 0, 0};
}

SlicePieces NineSlice(const SpriteAsset& sprite, SDL_Point sourceSize, Vector2 sourceScale, const SDL_FRect& target,
                      float borderScale) {
  // Source columns and rows; SDL's rows run top to bottom.
  const int srcX[4] = {0, static_cast<int>(std::lround(sprite.borderLeft * sourceScale.x)),
                       sourceSize.x - static_cast<int>(std::lround(sprite.borderRight * sourceScale.x)), sourceSize.x};
  const int srcY[4] = {0, static_cast<int>(std::lround(sprite.borderTop * sourceScale.y)),
                       sourceSize.y - static_cast<int>(std::lround(sprite.borderBottom * sourceScale.y)), sourceSize.y};

  // Target borders follow `borderScale` alone; `sourceScale` only finds the cuts in the source, so
  // a sharper raster leaves the corners the same size on screen.
  float left = sprite.borderLeft * borderScale, right = sprite.borderRight * borderScale;
  float top = sprite.borderTop * borderScale, bottom = sprite.borderBottom * borderScale;
  // Borders of 30 and 30 in a target 40 wide shrink to 20 each and use up the width between them.
  // Width and height shrink separately.
  if (left + right > target.w) {
    const float shrink = target.w / (left + right);
    left *= shrink;
    right *= shrink;
  }
  if (top + bottom > target.h) {
    const float shrink = target.h / (top + bottom);
    top *= shrink;
    bottom *= shrink;
  }
  const float dstX[4] = {target.x, target.x + left, target.x + target.w - right, target.x + target.w};
  const float dstY[4] = {target.y, target.y + top, target.y + target.h - bottom, target.y + target.h};

  SlicePieces out;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Neighbouring pieces share their edge values, so they meet without gap or overlap.
      const SDL_Rect src{srcX[column], srcY[row], srcX[column + 1] - srcX[column], srcY[row + 1] - srcY[row]};
      const SDL_FRect dst{dstX[column], dstY[row], dstX[column + 1] - dstX[column], dstY[row + 1] - dstY[row]};
      // Also drops a source piece of negative size, which borders that overlap in the source would
      // give. The pieces kept are packed at the front; entries from `count` on hold none.
      if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) out.pieces[out.count++] = {src, dst};
    }
  }
  return out;
}

}  // namespace engine::sdl
