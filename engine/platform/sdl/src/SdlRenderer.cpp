#include "engine/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <cmath>

#include "RasterCache.h"
#include "ScreenSpace.h"
#include "SpriteDrawer.h"
#include "TextDrawer.h"
#include "engine/Log.h"

namespace engine::sdl {

SdlRenderer::SdlRenderer(SDL_Renderer* target, std::string rasterCacheFolder)
    : target_(target),
      rasters_(std::make_unique<RasterCache>(std::move(rasterCacheFolder))),
      sprites_(std::make_unique<SpriteDrawer>(target, stats_, rasters_.get())),
      text_(std::make_unique<TextDrawer>(target, stats_)) {
  // Stretched pictures are filtered on renderers that can.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  screenHeight_ = static_cast<float>(h);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::BeginFrame(Vector2 screenSize, Color clear) {
  ++epoch_;
  screenHeight_ = screenSize.y;
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(target_);
}

void SdlRenderer::SetClip(const Rect* clip) {
  if (prefetching_) return;
  if (!clip) {
    SDL_RenderSetClipRect(target_, nullptr);
    return;
  }
  const int left = static_cast<int>(std::lround(clip->x));
  const int right = static_cast<int>(std::lround(clip->xMax()));
  const int top = static_cast<int>(std::lround(screenHeight_ - clip->yMax()));
  const int bottom = static_cast<int>(std::lround(screenHeight_ - clip->y));
  const SDL_Rect rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
  SDL_RenderSetClipRect(target_, &rect);
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
  if (prefetching_) return;
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
  const SDL_FRect target = ToSdl(rect, screenHeight_);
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
}

// The pass belongs to the frame that follows: what it makes is kept as that frame's.
void SdlRenderer::BeginPrefetch() {
  prefetching_ = true;
  sprites_->BeginPrefetch();
}

void SdlRenderer::EndPrefetch() {
  prefetching_ = false;
  sprites_->EndPrefetch(epoch_ + 1);
}

bool SdlRenderer::SavePng(const std::string& path) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(target_, &w, &h);
  SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  const bool saved = pixels && SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) == 0 &&
                     IMG_SavePNG(pixels.get(), path.c_str()) == 0;
  if (!saved) Log::Error("Cannot write the screenshot " + path + ": " + SDL_GetError());
  return saved;
}

}  // namespace engine::sdl
