// A drawing target in memory: an SDL software renderer on a surface, with the engine's
// renderer over it. Needs no window and no video driver.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/Math.h"
#include "engine/sdl/SdlRenderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine::sdl {

class OffscreenSurface {
 public:
  // Throws std::runtime_error when the surface cannot be made.
  OffscreenSurface(int width, int height, std::string rasterCacheFolder = {});
  ~OffscreenSurface();
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;

  SdlRenderer& renderer() { return *renderer_; }
  Vector2 size() const { return size_; }
  // What was drawn so far: rows from the top, four bytes a pixel, no gap between rows.
  std::span<const uint8_t> pixels() const;

 private:
  struct Deleter {
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(void* pixels) const;
  };
  Vector2 size_;
  // Zeroed by the system as it is first touched: a run that draws nothing costs nothing for it.
  std::unique_ptr<void, Deleter> pixels_;
  std::unique_ptr<SDL_Surface, Deleter> surface_;
  std::unique_ptr<SDL_Renderer, Deleter> target_;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace engine::sdl
