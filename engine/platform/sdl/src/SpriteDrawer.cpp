/*
 * Turns sprites into cached textures and copies them to the target. A draw snaps its rect to whole
 * pixels, builds a key from file, size, tint and turns, and goes through Plain or Assembled to
 * Texture, which finds the entry or has the picture made and passed to Store. Surfaces may be made
 * on worker threads while prefetching, but textures are made in Store, on the drawing thread.
 * Files that failed are remembered in reported_, so that later lookups skip them. The opacity
 * queries share this path and its keys, so they judge the very texture a draw would copy.
 */
#include "SpriteDrawer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "ScreenSpace.h"
#include "SpriteSurfaces.h"
#include "engine/PictureSize.h"
#include "engine/Log.h"

namespace engine::sdl {
namespace {

// Also bounds the entries of failed pictures, which count as 0 bytes.
constexpr size_t kMaxEntries = 1024;
constexpr size_t kMaxTextureBytes = 96u << 20;

// At least 1, so a drawn size never turns into 0, which in a key means the picture's own size.
int Whole(float pixels) { return std::max(1, static_cast<int>(std::ceil(pixels))); }
// Rounds up: 32 stays 32, while 33 gives (33 + 31) / 32 = 2 buckets, 64.
int Bucket(float pixels) { return (Whole(pixels) + SpriteDrawer::kBucket - 1) / SpriteDrawer::kBucket * SpriteDrawer::kBucket; }

// Whole pixels: a software renderer then copies a texture of the same size without scaling.
SDL_FRect Snapped(const SDL_FRect& r) {
  // Rounds the edges, not the size, so rects that meet still meet: 0 to 10.5 and 10.5 to 21 become
  // 0 to 11 and 11 to 21.
  const float x = std::round(r.x), y = std::round(r.y);
  return {x, y, std::round(r.x + r.w) - x, std::round(r.y + r.h) - y};
}

SDL_Rect Rounded(const SDL_FRect& r) {
  const int x = static_cast<int>(std::lround(r.x)), y = static_cast<int>(std::lround(r.y));
  return {x, y, static_cast<int>(std::lround(r.x + r.w)) - x, static_cast<int>(std::lround(r.y + r.h)) - y};
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Color Rgb(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255}; }
// Alpha is left out, so that all steps of a fade share one key.
uint32_t Packed(SDL_Color c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

// Textures share the offscreen surface's layout: SDL blends matching layouts on a fast path.
SurfacePtr InTargetFormat(SurfacePtr surface) {
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

std::string FileHead(const std::string& file) {
  constexpr size_t kHeadBytes = 4096;
  std::string head(kHeadBytes, '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

SDL_Point TextureSize(SDL_Texture* texture) {
  SDL_Point size{0, 0};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

}  // namespace

SpriteDrawer::SpriteDrawer(SDL_Renderer* target, RendererStats& stats, RasterCache* rasters)
    : target_(target), stats_(stats), rasters_(rasters), software_(IsSoftware(target)) {}

size_t SpriteDrawer::KeyHash::operator()(const KeyView& k) const {
  size_t h = std::hash<std::string_view>{}(k.file);
  for (const uint32_t part : {static_cast<uint32_t>(k.width), static_cast<uint32_t>(k.height), k.tint,
                              static_cast<uint32_t>(k.slice), static_cast<uint32_t>(k.quarterTurns)}) {
    h = h * 1099511628211u ^ part;
  }
  return h;
}

// Warns once per file, whatever the size or tint asked for; the entry in reported_ is also what
// stops further tries.
void SpriteDrawer::Report(const SpriteAsset& sprite) {
  if (reported_.contains(sprite.file)) return;
  reported_.insert(sprite.file);
  Log::Warning("Cannot load the sprite \"" + sprite.name + "\" from " + sprite.file + ": " + IMG_GetError());
}

// A hit may be an entry without a texture, so callers check for one. While prefetching, a miss
// queues `make` and a draw gets nullptr; an opacity lookup takes the picture from the pool and
// stores it at once. `sprite` is kept by address, so it must live until EndPrefetch returns. The
// result points into the cache and holds only until the entry is dropped.
template <class Make>
const SpriteDrawer::CachedTexture* SpriteDrawer::Texture(const SpriteAsset& sprite, const KeyView& key, uint64_t epoch,
                                                         Want want, Make&& make) {
  if (auto* hit = cache_.Find(key, epoch)) return &hit->value;
  const bool failed = reported_.contains(sprite.file);
  // A file that failed before is not decoded again, but still gets an empty entry, so the next
  // lookup is a hit.
  if (!prefetching_) return want == Want::Draw ? &Store(sprite, key, epoch, failed ? nullptr : make()) : nullptr;
  if (failed) return nullptr;
  // One key is queued once, however often a screen draws it.
  auto pending = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.key.view() == key; });
  if (pending == pending_.end()) {
    const size_t ticket = pool_.Queue(PicturePool::Make(std::forward<Make>(make)));
    pending_.push_back({Key{std::string(key.file), key.width, key.height, key.tint, key.slice, key.quarterTurns}, &sprite,
                        ticket, false});
    // push_back may move the elements, which makes the old iterator invalid.
    pending = pending_.end() - 1;
  }
  if (want == Want::Draw || pending->stored) return nullptr;
  pending->stored = true;
  return &Store(sprite, key, epoch, pool_.Now(pending->ticket));
}

const SpriteDrawer::CachedTexture& SpriteDrawer::Store(const SpriteAsset& sprite, const KeyView& key, uint64_t epoch,
                                                       SurfacePtr surface) {
  CachedTexture made;
  if (!reported_.contains(sprite.file)) {
    ++stats_.spriteLoads;
    if (surface = InTargetFormat(std::move(surface)); surface) {
      made.texture.reset(SDL_CreateTextureFromSurface(target_, surface.get()));
      made.opaqueCore = OpaqueCore(*surface);
    }
    if (made.texture) SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    else Report(sprite);
  }
  if (made.texture) made.size = TextureSize(made.texture.get());
  const size_t bytes = static_cast<size_t>(made.size.x) * made.size.y * 4;
  Key owned{std::string(key.file), key.width, key.height, key.tint, key.slice, key.quarterTurns};
  return cache_.Insert(std::move(owned), std::move(made), bytes, epoch).value;
}

void SpriteDrawer::EndPrefetch(uint64_t epoch) {
  prefetching_ = false;
  pool_.Finish();
  // Textures are the target's, so they are made here, once every picture is.
  for (const Pending& p : pending_) {
    if (!p.stored) Store(*p.sprite, p.key.view(), epoch, pool_.Take(p.ticket));
  }
  // Only now: the views passed to Store point into these keys.
  pending_.clear();
  pool_.Clear();
}

const SpriteDrawer::CachedTexture* SpriteDrawer::Plain(const SpriteAsset& sprite, int width, int height, SDL_Color tint,
                                                       int quarterTurns, uint64_t epoch, Want want) {
  // The GPU stretches: an SVG rasterised to a bucket, a PNG as it is.
  if (!software_) {
    // An SVG drawn at 70 × 40 is keyed as 96 × 64, and so is one at 90 × 60. A PNG is keyed as 0 ×
    // 0, so one texture per tint and turn serves all sizes.
    width = sprite.vector ? Bucket(static_cast<float>(width)) : 0;
    height = sprite.vector ? Bucket(static_cast<float>(height)) : 0;
  }
  // Keeps 0 to 3 for any count: 5 becomes 1 and -1 becomes 3.
  quarterTurns &= 3;
  return Texture(sprite, {sprite.file, width, height, Packed(tint), 0, quarterTurns}, epoch, want,
                 [this, &sprite, width, height, tint, quarterTurns]() -> SurfacePtr {
                   // A sideways picture is made at the exchanged size, so that once turned it fills the rect.
                   const bool sideways = quarterTurns % 2 != 0;
                   const int uprightWidth = sideways ? height : width, uprightHeight = sideways ? width : height;
                   SurfacePtr decoded = DecodeSprite(sprite, uprightWidth, uprightHeight, rasters_);
                   // A software renderer gets the exact size, so that Copy needs no scaling. This
                   // comes before the turn because the sizes are the upright ones.
                   if (decoded && software_) decoded = Stretched(*decoded, uprightWidth, uprightHeight);
                   if (decoded && quarterTurns != 0) decoded = Turned(*decoded, quarterTurns);
                   return Tinted(std::move(decoded), tint);
                 });
}

// The alpha is set at each copy because the cached texture keeps the value of its last draw. The
// split is taken only for a whole, unstretched copy at full alpha: below that the core has to
// blend too, and with a stretch its edges need not fall on whole pixels.
void SpriteDrawer::Copy(const CachedTexture& cached, const SDL_Rect* source, const SDL_FRect& target, Uint8 alpha) {
  SDL_Texture* texture = cached.texture.get();
  SDL_SetTextureAlphaMod(texture, alpha);
  const bool exact = !source && target.w == static_cast<float>(cached.size.x) && target.h == static_cast<float>(cached.size.y);
  if (alpha == 255 && exact && !SDL_RectEmpty(&cached.opaqueCore)) return CopySplit(cached, target);
  SDL_RenderCopyF(target_, texture, source, &target);
}

// The five parts cover each pixel once, so nothing is blended twice. A 100 × 80 texture with a
// core of 84 × 64 at (8, 8) has strips of 100 × 8 above and below and 8 × 64 at each side.
void SpriteDrawer::CopySplit(const CachedTexture& cached, const SDL_FRect& target) {
  SDL_Texture* texture = cached.texture.get();
  const SDL_Rect& core = cached.opaqueCore;
  const auto copy = [&](const SDL_Rect& part) {
    if (part.w <= 0 || part.h <= 0) return;
    const SDL_FRect to{target.x + part.x, target.y + part.y, static_cast<float>(part.w), static_cast<float>(part.h)};
    SDL_RenderCopyF(target_, texture, &part, &to);
  };
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  copy(core);
  // Back to blending for the strips, and for later copies, which rely on the mode set in Store.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const int w = cached.size.x, h = cached.size.y, right = core.x + core.w, bottom = core.y + core.h;
  copy({0, 0, w, core.y});
  copy({0, bottom, w, h - bottom});
  copy({0, core.y, core.x, core.h});
  copy({right, core.y, w - right, core.h});
}

void SpriteDrawer::Draw(const SpriteAsset& sprite, const SDL_FRect& unsnapped, Color tint, int quarterTurns,
                        uint64_t epoch) {
  const SDL_FRect target = Snapped(unsnapped);
  if (target.w <= 0 || target.h <= 0 || tint.a <= 0) return;
  const CachedTexture* cached = Plain(sprite, Whole(target.w), Whole(target.h), Rgb(tint), quarterTurns, epoch);
  if (cached && cached->texture && !prefetching_) Copy(*cached, nullptr, target, ToByte(tint.a));
}

// Kept per file, failures as 0 × 0, which callers read as nothing to draw.
SDL_Point SpriteDrawer::NaturalSize(const SpriteAsset& sprite) {
  if (auto it = naturalSizes_.find(sprite.file); it != naturalSizes_.end()) return it->second;
  // Read from the file's first bytes; only a picture that does not say is decoded for it.
  if (const Vector2 declared = DeclaredPictureSize(FileHead(sprite.file)); declared.x > 0 && declared.y > 0) {
    const SDL_Point size{Whole(declared.x), Whole(declared.y)};
    naturalSizes_.emplace(sprite.file, size);
    return size;
  }
  const SurfacePtr surface = reported_.contains(sprite.file) ? nullptr : DecodeSprite(sprite, 0, 0);
  if (!surface) Report(sprite);
  const SDL_Point size = surface ? SDL_Point{surface->w, surface->h} : SDL_Point{0, 0};
  naturalSizes_.emplace(sprite.file, size);
  return size;
}

// Runs on a worker while prefetching, so the natural size comes in as a value instead of being
// looked up in naturalSizes_, which the drawing thread may change.
SurfacePtr SpriteDrawer::AssembleNineSlice(const SpriteAsset& sprite, SDL_Point natural, int width, int height,
                                           float borderScale) const {
  if (natural.x <= 0 || natural.y <= 0) return nullptr;
  const SurfacePtr decoded = DecodeSprite(sprite, Whole(natural.x * borderScale), Whole(natural.y * borderScale), rasters_);
  const SurfacePtr source = decoded ? Stretched(*decoded, decoded->w, decoded->h) : nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!source || !out) return nullptr;
  // Taken from the size the decode really gave: 96 pixels from a natural 64 make 1.5.
  const Vector2 scale(static_cast<float>(source->w) / natural.x, static_cast<float>(source->h) / natural.y);
  const SlicePieces slices = NineSlice(sprite, {source->w, source->h}, scale,
                                       {0, 0, static_cast<float>(width), static_cast<float>(height)}, borderScale);
  for (int i = 0; i < slices.count; ++i) {
    SDL_Rect from = slices.pieces[i].source;
    SDL_Rect to = Rounded(slices.pieces[i].target);
    // One failed piece gives up the whole picture, so no panel with a hole is cached.
    if (to.w > 0 && to.h > 0 && SDL_SoftStretchLinear(source.get(), &from, out.get(), &to) != 0) return nullptr;
  }
  return out;
}

const SpriteDrawer::CachedTexture* SpriteDrawer::Assembled(const SpriteAsset& sprite, const SDL_FRect& target,
                                                           float borderScale, SDL_Color tint, uint64_t epoch, Want want) {
  const int width = Whole(target.w), height = Whole(target.h);
  const SDL_Point natural = NaturalSize(sprite);
  // 1.5 becomes 96. The floor of 1 keeps a tiny scale, such as 0.005, from giving 0, the mark of a
  // plain picture.
  const KeyView key{sprite.file, width, height, Packed(tint), std::max(1, static_cast<int>(std::lround(borderScale * 64))), 0};
  return Texture(sprite, key, epoch, want, [this, &sprite, natural, width, height, borderScale, tint] {
    return Tinted(AssembleNineSlice(sprite, natural, width, height, borderScale), tint);
  });
}

void SpriteDrawer::DrawNineSlice(const SpriteAsset& sprite, const SDL_FRect& unsnapped, float borderScale, Color tint,
                                 uint64_t epoch) {
  const bool sliced = sprite.borderLeft > 0 || sprite.borderRight > 0 || sprite.borderTop > 0 || sprite.borderBottom > 0;
  if (!sliced || borderScale <= 0) return Draw(sprite, unsnapped, tint, 0, epoch);
  const SDL_FRect target = Snapped(unsnapped);
  if (target.w <= 0 || target.h <= 0 || tint.a <= 0) return;
  const SDL_Color rgb = Rgb(tint);

  if (software_) {
    const CachedTexture* cached = Assembled(sprite, target, borderScale, rgb, epoch, Want::Draw);
    if (cached && cached->texture && !prefetching_) Copy(*cached, nullptr, target, ToByte(tint.a));
    return;
  }

  const SDL_Point natural = NaturalSize(sprite);
  if (natural.x <= 0 || natural.y <= 0) return;
  // Rasterised at the scale its corners are drawn at, so they stay sharp.
  const CachedTexture* cached = Plain(sprite, Whole(natural.x * borderScale), Whole(natural.y * borderScale), rgb, 0, epoch);
  if (!cached || !cached->texture || prefetching_) return;
  const SDL_Point size = cached->size;
  // An SVG's texture may be larger than asked, as Plain rounds up to a bucket: a natural 50 at
  // border scale 1.5 asks for 75 and gets 96, so the scale is 96 / 50 = 1.92.
  const Vector2 scale(static_cast<float>(size.x) / natural.x, static_cast<float>(size.y) / natural.y);
  const SlicePieces slices = NineSlice(sprite, size, scale, target, borderScale);
  for (int i = 0; i < slices.count; ++i) Copy(*cached, &slices.pieces[i].source, slices.pieces[i].target, ToByte(tint.a));
}

// A copy of the whole texture at its own size copies the opaque core straight (CopySplit); a
// stretched one filters, so the core is trusted only a pixel and a texel's width in from its
// edge.
SDL_FRect SpriteDrawer::CoreOnScreen(const CachedTexture& cached, const SDL_FRect& target) const {
  const SDL_Rect& core = cached.opaqueCore;
  if (!cached.texture || SDL_RectEmpty(&core) || cached.size.x <= 0 || cached.size.y <= 0) return {};
  const float sx = target.w / static_cast<float>(cached.size.x), sy = target.h / static_cast<float>(cached.size.y);
  const bool exact = sx == 1 && sy == 1;
  // Core 10 to 90 of a 100 wide texture drawn 200 wide: sx = 2, inset 3, so the area starts at 23
  // and is 160 - 6 = 154 wide.
  const float inX = exact ? 0 : sx + 1, inY = exact ? 0 : sy + 1;
  const SDL_FRect area{target.x + core.x * sx + inX, target.y + core.y * sy + inY, core.w * sx - 2 * inX,
                       core.h * sy - 2 * inY};
  return area.w > 0 && area.h > 0 ? area : SDL_FRect{};
}

SDL_FRect SpriteDrawer::OpaqueArea(const SpriteAsset& sprite, const SDL_FRect& unsnapped, Color tint, int quarterTurns,
                                   uint64_t epoch) {
  const SDL_FRect target = Snapped(unsnapped);
  if (target.w <= 0 || target.h <= 0) return {};
  // The same key as Draw uses, but outside a prefetch a miss makes nothing and the area is empty.
  // The tint's alpha is not looked at, so the answer holds for full alpha alone.
  const CachedTexture* cached = Plain(sprite, Whole(target.w), Whole(target.h), Rgb(tint), quarterTurns, epoch, Want::Opacity);
  return cached ? CoreOnScreen(*cached, target) : SDL_FRect{};
}

// Only an assembled nine-slice is copied whole; nine stretched pieces tell nothing reliable.
SDL_FRect SpriteDrawer::OpaqueNineSliceArea(const SpriteAsset& sprite, const SDL_FRect& unsnapped, float borderScale,
                                            Color tint, uint64_t epoch) {
  const bool sliced = sprite.borderLeft > 0 || sprite.borderRight > 0 || sprite.borderTop > 0 || sprite.borderBottom > 0;
  if (!sliced || borderScale <= 0) return OpaqueArea(sprite, unsnapped, tint, 0, epoch);
  const SDL_FRect target = Snapped(unsnapped);
  if (!software_ || target.w <= 0 || target.h <= 0) return {};
  const CachedTexture* cached = Assembled(sprite, target, borderScale, Rgb(tint), epoch, Want::Opacity);
  return cached ? CoreOnScreen(*cached, target) : SDL_FRect{};
}

// Runs at the end of a frame, when no pointer from Texture is in use any more.
void SpriteDrawer::Trim(uint64_t epoch) { cache_.Trim(kMaxEntries, kMaxTextureBytes, epoch); }

}  // namespace engine::sdl
