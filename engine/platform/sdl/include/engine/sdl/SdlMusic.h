// Music: one OGG file at a time, looped, decoded into an SDL audio device. Nothing of it is on
// the start path: the device is opened on a thread of its own when music first plays (silent
// until it is open), and closed again, with SDL's audio, when the music stops, so a game with
// its music off keeps no audio thread awake. When no device can be opened a warning is logged
// and the music stays silent (the game cannot tell).
#pragma once

#include <memory>
#include <string>

#include "engine/Audio.h"

namespace engine::sdl {

class SdlMusic final : public MusicBackend {
 public:
  SdlMusic();
  ~SdlMusic() override;  // stops the music and closes the device

  void Play(const std::string& file, bool loop) override;
  void Stop() override;
  // What the game asked for, whether or not a device plays it.
  bool IsPlaying() const override { return playing_; }
  void SetVolume(float volume) override;

 private:
  struct Player;
  std::unique_ptr<Player> player_;
  bool playing_ = false;
  float volume_ = 1;
};

}  // namespace engine::sdl
