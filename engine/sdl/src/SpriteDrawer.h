// Sprites for SdlRenderer: decodes PNGs once and rasterises SVGs at the size drawn, rounded up
// to a size bucket so that resizing a window does not rasterise again on every frame.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "LruCache.h"
#include "SdlHandles.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {

class SpriteDrawer {
 public:
  SpriteDrawer(SDL_Renderer* target, RendererStats& stats) : target_(target), stats_(stats) {}

  void Draw(const SpriteAsset& sprite, const SDL_FRect& target, Color tint, uint64_t epoch);
  // Borders from the sprite, times `borderScale`, shrunk when the target is too small for them.
  void DrawNineSlice(const SpriteAsset& sprite, const SDL_FRect& target, float borderScale, Color tint, uint64_t epoch);
  void Trim(uint64_t epoch);

  static constexpr int kBucket = 32;  // pixels

 private:
  struct KeyView {
    std::string_view file;
    int width, height;  // rasterised size of an SVG; 0 for pictures used as they are
    bool operator==(const KeyView&) const = default;
  };
  struct Key {
    std::string file;
    int width, height;
    KeyView view() const { return {file, width, height}; }
  };
  struct KeyHash {
    size_t operator()(const KeyView& k) const;
  };

  // The texture for drawing `sprite` at about `pixelWidth` × `pixelHeight`; nullptr when it
  // cannot be loaded.
  SDL_Texture* Texture(const SpriteAsset& sprite, float pixelWidth, float pixelHeight, uint64_t epoch);
  SurfacePtr Load(const SpriteAsset& sprite, int width, int height);
  // The size an SVG declares, or the picture's own size.
  SDL_Point NaturalSize(const SpriteAsset& sprite, uint64_t epoch);
  void Report(const SpriteAsset& sprite);

  SDL_Renderer* target_;
  RendererStats& stats_;
  LruCache<Key, KeyView, KeyHash, TexturePtr> cache_;
  std::map<std::string, SDL_Point, std::less<>> naturalSizes_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace engine::sdl
