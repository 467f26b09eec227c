/*
 * Draws rects, sprites and text through an SDL renderer, using screenHeight_ to turn coordinates
 * whose y grows upwards into SDL's, whose y grows downwards. A frame starts with BeginFrame, or
 * with BeginPartialFrame and then BeginRegion for each part to repaint, and closes with EndFrame,
 * which trims the sprite and text caches. Each start raises epoch_, the frame number handed to
 * both drawers. Between BeginPrefetch and EndPrefetch the same sprite calls put nothing on the
 * target and only get pictures ready for the next frame.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cmath>

#include "RasterCache.h"
#include "ScreenSpace.h"
#include "SpriteDrawer.h"
#include "TextDrawer.h"
#include "engine/Log.h"

namespace engine::sdl {

namespace {

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SDL_Rect ToSdlRect(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* target, std::string rasterCacheFolder)
    : target_(target),
      software_(IsSoftware(target)),
      rasters_(std::make_unique<RasterCache>(std::move(rasterCacheFolder))),
      sprites_(std::make_unique<SpriteDrawer>(target, stats_, rasters_.get())),
      text_(std::make_unique<TextDrawer>(target, stats_)) {
  // Stretched pictures are filtered on renderers that can.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Gives coordinates a height to be flipped by before the first frame starts; both frame starts
  // then replace it.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  screenHeight_ = static_cast<float>(h);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::BeginFrame(Vector2 screenSize, Color clear) {
  ++epoch_;
  screenHeight_ = screenSize.y;
  region_.reset();
  regionsDrawn_.clear();
  // A clip left by the last frame would cut into this one.
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(target_);
}

// Clears nothing: pixels outside the regions keep what the target held. The last clip also stays
// set until BeginRegion replaces it.
void SdlRenderer::BeginPartialFrame(Vector2 screenSize) {
  ++epoch_;
  screenHeight_ = screenSize.y;
  region_.reset();
  regionsDrawn_.clear();
}

void SdlRenderer::BeginRegion(const Rect& region, Color clear) {
  // Edges go outwards to whole pixels, so no partly covered pixel is missed. At screen height 600,
  // y 100.5 and height 50 give top floor(449.5) = 449 and bottom ceil(499.5) = 500: 51 rows.
  const int left = static_cast<int>(std::floor(region.x)), right = static_cast<int>(std::ceil(region.xMax()));
  const int top = static_cast<int>(std::floor(screenHeight_ - region.yMax()));
  const int bottom = static_cast<int>(std::ceil(screenHeight_ - region.y));
  region_ = PixelRect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  regionsDrawn_.push_back(*region_);
  const SDL_Rect pixels = ToSdlRect(*region_);
  SDL_RenderSetClipRect(target_, &pixels);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderFillRect(target_, &pixels);
}

// Inside a region every clip is cut down to it.
void SdlRenderer::SetClip(const Rect* clip) {
  if (prefetching_) return;
  if (!clip) {
    if (region_) {
      const SDL_Rect pixels = ToSdlRect(*region_);
      SDL_RenderSetClipRect(target_, &pixels);
    } else {
      SDL_RenderSetClipRect(target_, nullptr);
    }
    return;
  }
  const int left = static_cast<int>(std::lround(clip->x));
  const int right = static_cast<int>(std::lround(clip->xMax()));
  const int top = static_cast<int>(std::lround(screenHeight_ - clip->yMax()));
  const int bottom = static_cast<int>(std::lround(screenHeight_ - clip->y));
  SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  if (region_) {
    const SDL_Rect limit = ToSdlRect(*region_);
    SDL_Rect both{};
    // With no overlap the clip must be empty, not absent: a null clip would let the whole target
    // be drawn on.
    if (!SDL_IntersectRect(&rect, &limit, &both)) both = {limit.x, limit.y, 0, 0};
    rect = both;
  }
  SDL_RenderSetClipRect(target_, &rect);
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
  if (prefetching_) return;
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
  const SDL_FRect target = ToSdl(rect, screenHeight_);
  // BeginFrame and BeginRegion leave blending off, so each fill turns it on again.
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(target_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
  SDL_RenderFillRectF(target_, &target);
}

void SdlRenderer::DrawSprite(const SpriteAsset& sprite, const Rect& rect, Color tint, int quarterTurns) {
  sprites_->Draw(sprite, ToSdl(rect, screenHeight_), tint, quarterTurns, epoch_);
}

void SdlRenderer::DrawNineSlice(const SpriteAsset& sprite, const Rect& rect, float borderScale, Color tint) {
  sprites_->DrawNineSlice(sprite, ToSdl(rect, screenHeight_), borderScale, tint, epoch_);
}

void SdlRenderer::DrawText(std::string_view utf8, const Rect& rect, const TextStyle& style) {
  text_->Draw(utf8, rect, style, screenHeight_, epoch_, !prefetching_);
}

Vector2 SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) {
  return text_->Measure(utf8, style, maxWidth, epoch_);
}

void SdlRenderer::EndFrame() {
  sprites_->Trim(epoch_);
  text_->Trim(epoch_);
  stats_.rastersKept = rasters_->kept();
  // SDL counts a backbuffer as invalid after each present; this becomes true only on a software
  // renderer.
  intact_ = software_;
}

// SDL's fill takes whole pixels from the rect's edges as they fall: one pixel in from each side
// surely is the fill's own.
Rect SdlRenderer::OpaqueFillArea(const Rect& rect) {
  // With x 10.4 and width 20 this gives x = 12 and width 30 - 1 - 12 = 17. A rect 1 wide at 0
  // gives width -1: zero or less means no area.
  const float x = std::ceil(rect.x) + 1, y = std::ceil(rect.y) + 1;
  return {x, y, std::floor(rect.xMax()) - 1 - x, std::floor(rect.yMax()) - 1 - y};
}

Rect SdlRenderer::OpaqueSpriteArea(const SpriteAsset& sprite, const Rect& rect, Color tint, int quarterTurns) {
  return FromSdl(sprites_->OpaqueArea(sprite, ToSdl(rect, screenHeight_), tint, quarterTurns, epoch_), screenHeight_);
}

Rect SdlRenderer::OpaqueNineSliceArea(const SpriteAsset& sprite, const Rect& rect, float borderScale, Color tint) {
  return FromSdl(sprites_->OpaqueNineSliceArea(sprite, ToSdl(rect, screenHeight_), borderScale, tint, epoch_),
                 screenHeight_);
}

// The pass belongs to the frame that follows: what it makes is kept as that frame's.
void SdlRenderer::BeginPrefetch() {
  prefetching_ = true;
  sprites_->BeginPrefetch();
}

void SdlRenderer::EndPrefetch() {
  prefetching_ = false;
  // The next frame start raises epoch_ by one: with epoch_ at 7, the pictures are stored as frame
  // 8's.
  sprites_->EndPrefetch(epoch_ + 1);
}

bool SdlRenderer::SavePng(const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  // Stops at the first step that fails, whose reason SDL_GetError then gives. SDL wants pixels
  // read before the present.
  const bool saved = pixels && SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) == 0 &&
                     IMG_SavePNG(pixels.get(), path.c_str()) == 0;
  if (!saved) Log::Error("Cannot write the screenshot " + path + ": " + SDL_GetError());
  return saved;
}

}  // namespace engine::sdl
