#include "SdlSubsystem.h"

#include <stdexcept>
#include <string>

namespace engine::sdl {

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags) {
  // Quit signals are the runner's (QuitSignals): SDL's own handlers would take them over.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(flags) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace engine::sdl
