// Music through an HTML audio element. Browsers let a page play sound only after the player
// touched it, so a clip asked for earlier starts at the first tap.
#pragma once

#include <string>

#include "engine/Audio.h"

namespace engine::web {

class WebMusic : public MusicBackend {
 public:
  void Play(const std::string& file, bool loop) override;
  void Stop() override;
  bool IsPlaying() const override { return playing_; }

 private:
  bool playing_ = false;
};

}  // namespace engine::web
