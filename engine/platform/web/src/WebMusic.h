// Music and effects through HTML audio elements. Browsers let a page play sound only after the
// player touched it, so music asked for earlier starts at the first tap.
#pragma once

#include <string>

#include "engine/Audio.h"

namespace engine::web {

class WebMusic : public MusicBackend {
 public:
  void Play(const std::string& file, bool loop) override;
  void Stop() override;
  bool IsPlaying() const override { return playing_; }
  void SetVolume(float volume) override;

 private:
  bool playing_ = false;
};

// Each effect in an audio element of its own, so effects overlap each other and the music.
class WebEffects : public EffectsBackend {
 public:
  void Play(const std::string& file, float volume) override;
};

}  // namespace engine::web
