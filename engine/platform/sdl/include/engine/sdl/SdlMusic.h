// Music: one OGG file at a time, looped, through the audio mixer it shares with the sound
// effects. When no device can be opened the music stays silent (the game cannot tell).
#pragma once

#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/sdl/AudioMixer.h"

namespace engine::sdl {

class SdlMusic final : public MusicBackend {
 public:
  explicit SdlMusic(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {}

  void Play(const std::string& file, bool loop) override;
  void Stop() override;
  // What the game asked for, whether or not a device plays it.
  bool IsPlaying() const override { return playing_; }
  void SetVolume(float volume) override { mixer_->SetMusicVolume(volume); }

 private:
  std::shared_ptr<AudioMixer> mixer_;
  bool playing_ = false;
};

}  // namespace engine::sdl
