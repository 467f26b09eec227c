// Keeps SDL_ttf and SDL_image initialised while anything that draws is alive. Neither needs a
// video driver, so offscreen drawing works without a display.
#pragma once

namespace engine::sdl {

class SdlLibraries {
 public:
  SdlLibraries();  // throws std::runtime_error when SDL_ttf cannot start
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;
};

}  // namespace engine::sdl
