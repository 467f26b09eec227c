// The engine's renderer over an SDL_Renderer: a window's accelerated renderer or a software
// renderer on an offscreen surface, with the same drawing code for both. Sprite and text
// textures are cached, so an unchanged frame renders no text and decodes no picture.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Renderer.h"
#include "engine/sdl/SdlLibraries.h"

struct SDL_Renderer;

namespace engine::sdl {

class RasterCache;
class SpriteDrawer;
class TextDrawer;

struct RendererStats {
  uint64_t textRenders = 0;  // texts rasterised into textures
  uint64_t textLayouts = 0;  // texts measured and broken into lines
  uint64_t spriteLoads = 0;  // pictures decoded or rasterised
  uint64_t rastersKept = 0;  // of those, rasters read back from the cache on disk
};

// Whole pixels of the target, rows counted from the top.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class SdlRenderer final : public Renderer {
 public:
  // `target` must outlive this renderer. SVG rasters are kept between runs in
  // `rasterCacheFolder` (none when empty).
  explicit SdlRenderer(SDL_Renderer* target, std::string rasterCacheFolder = {});
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void SetScreenSize(Vector2 screenSize) override { screenHeight_ = screenSize.y; }
  void BeginFrame(Vector2 screenSize, Color clear) override;
  // A software target keeps its picture until the window's surface is made anew.
  bool KeepsPicture() const override { return software_; }
  bool PictureIntact() const override { return software_ && intact_; }
  void BeginPartialFrame(Vector2 screenSize) override;
  void BeginRegion(const Rect& region, Color clear) override;
  // The window's surface was made anew (resized, shown again): the next frame is drawn whole.
  void ForgetPicture() { intact_ = false; }
  // The regions the last frame drew, in the target's pixels (rows from the top); empty after a
  // whole frame.
  const std::vector<PixelRect>& regionsDrawn() const { return regionsDrawn_; }
  void SetClip(const Rect* clip) override;
  void FillRect(const Rect& rect, Color color) override;
  void DrawSprite(const SpriteAsset& sprite, const Rect& rect, Color tint, int quarterTurns) override;
  void DrawNineSlice(const SpriteAsset& sprite, const Rect& rect, float borderScale, Color tint) override;
  void DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) override;
  Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) override;
  void EndFrame() override;
  void BeginPrefetch() override;
  void EndPrefetch() override;
  Rect OpaqueFillArea(const Rect& rect) override;
  Rect OpaqueSpriteArea(const SpriteAsset& sprite, const Rect& rect, Color tint, int quarterTurns) override;
  Rect OpaqueNineSliceArea(const SpriteAsset& sprite, const Rect& rect, float borderScale, Color tint) override;
  // Writes what the target shows now (before it is presented).
  bool SavePng(const std::string& path) override;

  const RendererStats& stats() const { return stats_; }

 private:
  SdlLibraries libraries_;  // first in, last out: the fonts close before SDL_ttf does
  SDL_Renderer* target_;
  RendererStats stats_;
  float screenHeight_ = 0;
  uint64_t epoch_ = 1;  // frames drawn; caches keep what the current frame uses
  bool prefetching_ = false;
  bool software_;
  bool intact_ = false;
  std::optional<PixelRect> region_;  // where drawing is limited to in a partial frame
  std::vector<PixelRect> regionsDrawn_;
  std::unique_ptr<RasterCache> rasters_;
  std::unique_ptr<SpriteDrawer> sprites_;
  std::unique_ptr<TextDrawer> text_;
};

}  // namespace engine::sdl
