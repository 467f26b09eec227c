/*
 * Notes whether music should be playing, then passes the change to the mixer.
 */
#include "engine/sdl/SdlMusic.h"

namespace engine::sdl {

void SdlMusic::Play(const std::string& file, bool loop) {
  playing_ = true;
  mixer_->SetMusic(file, loop);
}

void SdlMusic::Stop() {
  playing_ = false;
  mixer_->SetMusic({}, true);
}

}  // namespace engine::sdl
