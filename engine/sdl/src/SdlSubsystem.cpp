/*
 * Starts the subsystem; when that fails, the throw keeps the destructor's quit from running.
 */
#include "SdlSubsystem.h"

#include <stdexcept>
#include <string>

namespace engine::sdl {

SdlSubsystem::SdlSubsystem(Uint32 flags) : flags_(flags) {
  if (SDL_InitSubSystem(flags) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace engine::sdl
