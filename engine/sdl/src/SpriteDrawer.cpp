/*
 * Turns sprite assets into cached SDL textures and copies them to the render target, whole or as
 * nine patches. Both drawing paths get their texture from one lookup by file and size, which on a
 * miss loads a surface, uploads it and stores the outcome, even a failed one. A file that failed
 * is remembered for the drawer's lifetime, so it is warned about once and not read again. The
 * caller's epoch is handed through to the cache on each lookup, insertion and trim.
 */
#include "SpriteDrawer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "ScreenSpace.h"
#include "engine/Log.h"

namespace engine::sdl {
namespace {

constexpr size_t kMaxEntries = 1024;
// 96 MiB, counted at four bytes a pixel: six textures of 2048 × 2048 reach it.
constexpr size_t kMaxTextureBytes = 96u << 20;

int Bucket(float pixels) {
  const int needed = std::max(1, static_cast<int>(std::ceil(pixels)));
  return (needed + SpriteDrawer::kBucket - 1) / SpriteDrawer::kBucket * SpriteDrawer::kBucket;
}

SDL_Point TextureSize(SDL_Texture* texture) {
  SDL_Point size{0, 0};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

// The modulation stays on the texture, which the cache shares between draws, so it has to be set
// before every copy or the previous tint would show.
void Tint(SDL_Texture* texture, Color tint) {
  SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
  SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
}

}  // namespace

// The shift keeps width and height in different bits, so 64 × 32 and 32 × 64 of one file do not
// collide.
size_t SpriteDrawer::KeyHash::operator()(const KeyView& k) const {
  return std::hash<std::string_view>{}(k.file) ^ (static_cast<size_t>(k.width) << 20) ^ static_cast<size_t>(k.height);
}

// Width and height matter for an SVG only, where 0 × 0 means the size it declares. Failed attempts
// count as loads too.
SurfacePtr SpriteDrawer::Load(const SpriteAsset& sprite, int width, int height) {
  ++stats_.spriteLoads;
  if (!sprite.vector) return SurfacePtr(IMG_Load(sprite.file.c_str()));
  SDL_RWops* file = SDL_RWFromFile(sprite.file.c_str(), "rb");
  if (!file) return nullptr;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(file, width, height));
  // The SVG loader leaves the stream open, so it is closed here whether or not a surface came
  // back.
  SDL_RWclose(file);
  return surface;
}

void SpriteDrawer::Report(const SpriteAsset& sprite) {
  if (reported_.contains(sprite.file)) return;
  reported_.insert(sprite.file);
  Log::Warning("Cannot load the sprite \"" + sprite.name + "\" from " + sprite.file + ": " + IMG_GetError());
}

SDL_Texture* SpriteDrawer::Texture(const SpriteAsset& sprite, float pixelWidth, float pixelHeight, uint64_t epoch) {
  // A picture has one entry under 0 × 0 for all drawn sizes; an SVG has one per bucket pair, so
  // 100 × 40 is kept as 128 × 64.
  const int width = sprite.vector ? Bucket(pixelWidth) : 0;
  const int height = sprite.vector ? Bucket(pixelHeight) : 0;
  if (auto* hit = cache_.Find({sprite.file, width, height}, epoch)) return hit->value.get();
  TexturePtr texture;
  // Checked apart from the cache: a bad file stays skipped at other sizes and after its empty
  // entry is evicted.
  if (!reported_.contains(sprite.file)) {
    SurfacePtr surface = Load(sprite, width, height);
    if (surface) texture.reset(SDL_CreateTextureFromSurface(target_, surface.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    else Report(sprite);
  }
  const SDL_Point size = texture ? TextureSize(texture.get()) : SDL_Point{0, 0};
  // A failure is stored as a null texture of 0 bytes, so the next lookup hits. The cache keeps
  // ownership; callers use the pointer at once and do not hold it.
  return cache_.Insert({sprite.file, width, height}, std::move(texture), static_cast<size_t>(size.x) * size.y * 4, epoch)
      .value.get();
}

SDL_Point SpriteDrawer::NaturalSize(const SpriteAsset& sprite, uint64_t epoch) {
  if (!sprite.vector) {
    SDL_Texture* texture = Texture(sprite, 0, 0, epoch);
    return texture ? TextureSize(texture) : SDL_Point{0, 0};
  }
  // An SVG is rasterised once just to learn its size; 0 × 0 is remembered for one that fails.
  if (auto it = naturalSizes_.find(sprite.file); it != naturalSizes_.end()) return it->second;
  const SurfacePtr surface = reported_.contains(sprite.file) ? nullptr : Load(sprite, 0, 0);
  if (!surface) Report(sprite);
  const SDL_Point size = surface ? SDL_Point{surface->w, surface->h} : SDL_Point{0, 0};
  naturalSizes_.emplace(sprite.file, size);
  return size;
}

void SpriteDrawer::Draw(const SpriteAsset& sprite, const SDL_FRect& target, Color tint, uint64_t epoch) {
  if (target.w <= 0 || target.h <= 0 || tint.a <= 0) return;
  SDL_Texture* texture = Texture(sprite, target.w, target.h, epoch);
  if (!texture) return;
  Tint(texture, tint);
  SDL_RenderCopyF(target_, texture, nullptr, &target);
}

void SpriteDrawer::DrawNineSlice(const SpriteAsset& sprite, const SDL_FRect& target, float borderScale, Color tint,
                                 uint64_t epoch) {
  const bool sliced = sprite.borderLeft > 0 || sprite.borderRight > 0 || sprite.borderTop > 0 || sprite.borderBottom > 0;
  // Without borders or a usable scale there is nothing to slice, so the sprite is stretched whole.
  if (!sliced || borderScale <= 0) return Draw(sprite, target, tint, epoch);
  if (target.w <= 0 || target.h <= 0 || tint.a <= 0) return;
  const SDL_Point natural = NaturalSize(sprite, epoch);
  if (natural.x <= 0 || natural.y <= 0) return;

  // An SVG is rasterised at the scale its corners are drawn at, so they stay sharp.
  SDL_Texture* texture = Texture(sprite, natural.x * borderScale, natural.y * borderScale, epoch);
  if (!texture) return;
  const SDL_Point size = TextureSize(texture);
  // Bucketing can make the texture larger than asked for: a 100 × 100 SVG at scale 1.5 asks for
  // 150 and gets 160, so sx is 1.6 and a border of 10 covers 16 texture pixels, drawn 15 wide.
  const float sx = static_cast<float>(size.x) / natural.x, sy = static_cast<float>(size.y) / natural.y;

  // Source columns and rows in texture pixels; SDL's rows run top to bottom.
  const int srcX[4] = {0, static_cast<int>(std::lround(sprite.borderLeft * sx)),
                       size.x - static_cast<int>(std::lround(sprite.borderRight * sx)), size.x};
  const int srcY[4] = {0, static_cast<int>(std::lround(sprite.borderTop * sy)),
                       size.y - static_cast<int>(std::lround(sprite.borderBottom * sy)), size.y};

  float left = sprite.borderLeft * borderScale, right = sprite.borderRight * borderScale;
  float top = sprite.borderTop * borderScale, bottom = sprite.borderBottom * borderScale;
  // Borders wider than the target shrink in proportion so the columns do not overlap: 30 and 10 in
  // a width of 20 become 15 and 5, leaving no middle. Rows shrink separately.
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

  Tint(texture, tint);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const SDL_Rect src{srcX[column], srcY[row], srcX[column + 1] - srcX[column], srcY[row + 1] - srcY[row]};
      const SDL_FRect dst{dstX[column], dstY[row], dstX[column + 1] - dstX[column], dstY[row + 1] - dstY[row]};
      // A missing border or a middle squeezed to nothing leaves an empty patch.
      if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
      SDL_RenderCopyF(target_, texture, &src, &dst);
    }
  }
}

void SpriteDrawer::Trim(uint64_t epoch) { cache_.Trim(kMaxEntries, kMaxTextureBytes, epoch); }

}  // namespace engine::sdl
