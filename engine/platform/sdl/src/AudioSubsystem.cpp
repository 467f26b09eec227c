/*
 * Runs the starts and stops of SDL's audio subsystem one at a time under a single mutex; a failed
 * acquire leaves nothing to release.
 */
#include "AudioSubsystem.h"

#include <SDL.h>

#include <mutex>

namespace engine::sdl {
namespace {

std::mutex& SubsystemMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

bool AcquireAudioSubsystem() {
  const std::lock_guard lock(SubsystemMutex());
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void ReleaseAudioSubsystem() {
  const std::lock_guard lock(SubsystemMutex());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine::sdl
