// SDL's audio subsystem, taken and let go by the music's and the effects' threads. SDL counts
// the takers but does not lock the count, so both go through here.
#pragma once

namespace engine::sdl {

// Whether SDL's audio is up; each success is matched by one ReleaseAudioSubsystem.
bool AcquireAudioSubsystem();
void ReleaseAudioSubsystem();

}  // namespace engine::sdl
