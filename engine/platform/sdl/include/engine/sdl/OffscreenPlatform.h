// The headless platform that draws: no window, frames drawn into an offscreen surface that can
// be saved as PNG; input is injected.
#pragma once

#include <string>

#include "engine/sdl/EventPlatform.h"
#include "engine/sdl/OffscreenSurface.h"

namespace engine::sdl {

class OffscreenPlatform final : public EventPlatform {
 public:
  // SVG rasters are kept between runs in `rasterCacheFolder` (none when empty).
  OffscreenPlatform(int width, int height, std::string rasterCacheFolder = {})
      : surface_(width, height, std::move(rasterCacheFolder)) {}

  void PollEvents(std::vector<InputEvent>& events) override;
  Vector2 ScreenSize() const override { return surface_.size(); }
  Renderer* renderer() override { return &surface_.renderer(); }
  std::vector<std::string> PreferredLanguages() const override;

  // Delivered at the next poll.
  void Queue(InputEvent event) { pending_.push_back(std::move(event)); }
  SdlRenderer& sdlRenderer() { return surface_.renderer(); }

 private:
  OffscreenSurface surface_;
  std::vector<InputEvent> pending_;
};

}  // namespace engine::sdl
