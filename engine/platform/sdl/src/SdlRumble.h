// A short rumble through SDL's haptics: the first haptic device found, looked for at the first
// buzz (not at start) and only once. Most desktops have none; then nothing happens.
#pragma once

#include <SDL.h>

namespace engine::sdl {

class SdlRumble {
 public:
  SdlRumble();  // looks for the device
  ~SdlRumble();
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;

  void Buzz(int milliseconds);

 private:
  bool subsystem_ = false;
  SDL_Haptic* haptic_ = nullptr;
};

}  // namespace engine::sdl
