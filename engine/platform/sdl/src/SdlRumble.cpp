/*
 * Opens the first haptic device on construction and holds it until destruction; a non-null haptic_
 * means rumble is ready, and without one Buzz does nothing.
 */
#include "SdlRumble.h"

namespace engine::sdl {
namespace {

constexpr float kStrength = 0.5f;

}  // namespace

SdlRumble::SdlRumble() {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
  if (!subsystem_ || SDL_NumHaptics() <= 0) return;
  haptic_ = SDL_HapticOpen(0);
  if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
    SDL_HapticClose(haptic_);
    haptic_ = nullptr;
  }
}

SdlRumble::~SdlRumble() {
  // The device has to close before its subsystem quits.
  if (haptic_) SDL_HapticClose(haptic_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlRumble::Buzz(int milliseconds) {
  if (haptic_ && milliseconds > 0) SDL_HapticRumblePlay(haptic_, kStrength, static_cast<Uint32>(milliseconds));
}

}  // namespace engine::sdl
