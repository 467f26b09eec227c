// Music through SDL_mixer: one OGG file at a time, looped. When no audio device can be
// opened, a warning is logged and the music stays silent (the game cannot tell).
#pragma once

#include <memory>
#include <string>

#include "engine/Audio.h"

namespace engine::sdl {

class SdlMusic final : public MusicBackend {
 public:
  SdlMusic();
  ~SdlMusic() override;

  void Play(const std::string& file, bool loop) override;
  void Stop() override;
  bool IsPlaying() const override;

 private:
  struct Device;
  std::unique_ptr<Device> device_;  // nullptr: silent
  bool playing_ = false;            // what the game asked for, answered while silent
};

}  // namespace engine::sdl
