/*
 * Draws into plain memory with SDL's software renderer. The pieces form a chain in which each
 * borrows the one before: pixel buffer, surface, SDL renderer, SdlRenderer. They must therefore be
 * destroyed in the opposite order. The constructor throws if a step fails, so a finished object
 * has a surface and a renderer.
 */
#include "engine/sdl/OffscreenSurface.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine::sdl {

void OffscreenSurface::Deleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void OffscreenSurface::Deleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void OffscreenSurface::Deleter::operator()(void* pixels) const { std::free(pixels); }

OffscreenSurface::OffscreenSurface(int width, int height, std::string rasterCacheFolder)
    : size_(static_cast<float>(width), static_cast<float>(height)) {
  const int pitch = width * 4;
  // Four bytes a pixel, zeroed to transparent: 100x50 gives a pitch of 400 and 20000 bytes. A size
  // of zero or less allocates nothing and ends in the throw below.
  if (width > 0 && height > 0) pixels_.reset(std::calloc(static_cast<size_t>(pitch) * static_cast<size_t>(height), 1));
  // SDL neither copies nor frees a buffer passed in this way.
  if (pixels_) surface_.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels_.get(), width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
  if (!surface_) throw std::runtime_error(std::string("Cannot make a drawing surface: ") + SDL_GetError());
  target_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!target_) throw std::runtime_error(std::string("Cannot make a software renderer: ") + SDL_GetError());
  renderer_ = std::make_unique<SdlRenderer>(target_.get(), std::move(rasterCacheFolder));
}

OffscreenSurface::~OffscreenSurface() = default;

std::span<const uint8_t> OffscreenSurface::pixels() const {
  SDL_RenderFlush(target_.get());  // drawing commands are batched until something needs them
  // The span views the live buffer, so later drawing changes what it shows.
  return {static_cast<const uint8_t*>(pixels_.get()), static_cast<size_t>(surface_->pitch) * static_cast<size_t>(surface_->h)};
}

}  // namespace engine::sdl
