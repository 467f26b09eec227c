#include "engine/sdl/OffscreenSurface.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine::sdl {

void OffscreenSurface::Deleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void OffscreenSurface::Deleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

OffscreenSurface::OffscreenSurface(int width, int height)
    : size_(static_cast<float>(width), static_cast<float>(height)),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
  if (!surface_) throw std::runtime_error(std::string("Cannot make a drawing surface: ") + SDL_GetError());
  target_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!target_) throw std::runtime_error(std::string("Cannot make a software renderer: ") + SDL_GetError());
  renderer_ = std::make_unique<SdlRenderer>(target_.get());
}

OffscreenSurface::~OffscreenSurface() = default;

}  // namespace engine::sdl
