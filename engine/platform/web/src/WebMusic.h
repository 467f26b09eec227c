// Music and effects through the page's one audio context (js/audio.js). Browsers let a page
// play sound only after the player touched it, so music asked for earlier starts at the first
// tap.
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

// Each effect mixed over the music and the other effects in the same audio context.
class WebEffects : public EffectsBackend {
 public:
  void Play(const std::string& file, float volume) override;
};

}  // namespace engine::web
