// Sprites for SdlRenderer. Textures are made once per sprite, size and tint colour and kept in
// a bounded cache; the tint's alpha is applied at each draw, so fades make no new textures.
// A GPU scales for free: there SVGs are rasterised at the drawn size rounded up to a bucket
// (resizing a window does not rasterise on every frame) and nine-slices are drawn in nine
// pieces. A software renderer scales and modulates several times slower than it copies, so
// there every texture is made at the exact drawn size, nine-slices already assembled, and
// drawing is a plain copy. Blending costs several times a straight copy there, so at full alpha
// the opaque core of a texture (all of an opaque picture, the inside of a nine-slice panel) is
// copied straight and only the rest blended.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "LruCache.h"
#include "PicturePool.h"
#include "RasterCache.h"
#include "SdlHandles.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {

class SpriteDrawer {
 public:
  // `rasters` (may be nullptr) keeps SVG rasters between runs.
  SpriteDrawer(SDL_Renderer* target, RendererStats& stats, RasterCache* rasters);

  void Draw(const SpriteAsset& sprite, const SDL_FRect& target, Color tint, int quarterTurns, uint64_t epoch);
  void DrawNineSlice(const SpriteAsset& sprite, const SDL_FRect& target, float borderScale, Color tint, uint64_t epoch);
  void Trim(uint64_t epoch);

  // While prefetching nothing is drawn: the pictures asked for that are not made yet are made
  // on worker threads as they are asked for, and EndPrefetch waits for them all, for the frame
  // that follows (the art of a screen that just opened).
  void BeginPrefetch() { prefetching_ = true; }
  void EndPrefetch(uint64_t epoch);

  // The part of `target` (SDL's coordinates) that a draw at full alpha there copies from
  // opaque pixels alone, nothing beneath showing; empty when not known (the picture is not
  // made yet, unless prefetching, which makes it now).
  SDL_FRect OpaqueArea(const SpriteAsset& sprite, const SDL_FRect& target, Color tint, int quarterTurns, uint64_t epoch);
  SDL_FRect OpaqueNineSliceArea(const SpriteAsset& sprite, const SDL_FRect& target, float borderScale, Color tint,
                                uint64_t epoch);

  static constexpr int kBucket = 32;  // pixels

 private:
  struct KeyView {
    std::string_view file;
    int width, height;  // 0 × 0: the picture's own size
    uint32_t tint;      // RGB baked into the texture
    int slice;          // a nine-slice assembled at this border scale (in 1/64), else 0
    int quarterTurns;   // the picture turned clockwise this often (0 to 3)
    bool operator==(const KeyView&) const = default;
  };
  struct Key {
    std::string file;
    int width, height;
    uint32_t tint;
    int slice;
    int quarterTurns;
    KeyView view() const { return {file, width, height, tint, slice, quarterTurns}; }
  };
  struct KeyHash {
    size_t operator()(const KeyView& k) const;
  };
  // No texture when the picture cannot be made; the entry keeps it from being tried again.
  struct CachedTexture {
    TexturePtr texture;
    SDL_Point size{0, 0};
    SDL_Rect opaqueCore{0, 0, 0, 0};  // texture pixels known to be opaque; empty when none
  };

  // A picture made while prefetching, by a worker thread: `make` holds what it needs by value
  // and changes nothing of the drawer.
  struct Pending {
    Key key;
    const SpriteAsset* sprite;
    size_t ticket;
    bool stored;
  };
  // What a lookup is for: to draw (a miss makes the picture, or queues it while prefetching),
  // or to learn what is opaque (a miss makes it only while prefetching, at once).
  enum class Want { Draw, Opacity };

  // The cached texture for `key`, made by `make` on a miss as `want` says; nullptr when it is
  // not made (yet).
  template <class Make>
  const CachedTexture* Texture(const SpriteAsset& sprite, const KeyView& key, uint64_t epoch, Want want, Make&& make);
  // `surface` as a texture (none when it is missing: the failure is reported), kept under `key`.
  const CachedTexture& Store(const SpriteAsset& sprite, const KeyView& key, uint64_t epoch, SurfacePtr surface);
  // `width` × `height` is the size drawn, after any turn.
  const CachedTexture* Plain(const SpriteAsset& sprite, int width, int height, SDL_Color tint, int quarterTurns,
                             uint64_t epoch, Want want = Want::Draw);
  const CachedTexture* Assembled(const SpriteAsset& sprite, const SDL_FRect& target, float borderScale, SDL_Color tint,
                                 uint64_t epoch, Want want);
  // Where the opaque core of `cached` lands when it is copied whole to `target`.
  SDL_FRect CoreOnScreen(const CachedTexture& cached, const SDL_FRect& target) const;
  // Copies `source` of the texture (nullptr: all of it) to `target` with the tint's alpha.
  void Copy(const CachedTexture& cached, const SDL_Rect* source, const SDL_FRect& target, Uint8 alpha);
  // Copies all of the texture: the opaque core straight, the frame around it blended.
  void CopySplit(const CachedTexture& cached, const SDL_FRect& target);
  // Thread-safe: reads only its arguments and the sprite's file.
  SurfacePtr AssembleNineSlice(const SpriteAsset& sprite, SDL_Point natural, int width, int height, float borderScale) const;
  // The size an SVG declares, or the picture's own size.
  SDL_Point NaturalSize(const SpriteAsset& sprite);
  void Report(const SpriteAsset& sprite);

  SDL_Renderer* target_;
  RendererStats& stats_;
  RasterCache* rasters_;
  bool software_;
  LruCache<Key, KeyView, KeyHash, CachedTexture> cache_;
  std::map<std::string, SDL_Point, std::less<>> naturalSizes_;
  std::set<std::string, std::less<>> reported_;
  bool prefetching_ = false;
  std::vector<Pending> pending_;
  // SDL shares one format object per pixel layout among all surfaces and creates it on first
  // use, under a lock of its own that the thread sanitizer cannot see. Made here, on the drawing
  // thread before any worker starts, the layouts pictures are made in are never created by a
  // worker and read by this thread.
  PixelFormatPtr pictureFormat_{SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)};
  PixelFormatPtr targetFormat_{SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888)};
  PicturePool pool_;
};

}  // namespace engine::sdl
