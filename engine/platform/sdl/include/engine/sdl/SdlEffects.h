// Sound effects: each OGG file decoded once into memory and mixed over the music, in the audio
// device the music plays through.
#pragma once

#include <memory>
#include <string>

#include "engine/Audio.h"
#include "engine/sdl/AudioMixer.h"

namespace engine::sdl {

class SdlEffects final : public EffectsBackend {
 public:
  explicit SdlEffects(std::shared_ptr<AudioMixer> mixer) : mixer_(std::move(mixer)) {}

  void Play(const std::string& file, float volume) override { mixer_->PlayEffect(file, volume); }

 private:
  std::shared_ptr<AudioMixer> mixer_;
};

}  // namespace engine::sdl
