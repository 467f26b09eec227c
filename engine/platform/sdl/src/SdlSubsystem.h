// One SDL subsystem (video, audio) held open for as long as this lives.
#pragma once

#include <SDL.h>

namespace engine::sdl {

class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags);  // throws std::runtime_error with SDL's reason
  ~SdlSubsystem() { SDL_QuitSubSystem(flags_); }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

 private:
  Uint32 flags_;
};

}  // namespace engine::sdl
