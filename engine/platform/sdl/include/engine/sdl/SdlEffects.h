// Sound effects: each OGG file decoded once into memory and mixed into an SDL audio device of
// the effects' own, over the music's. Nothing of it is on the start path: a thread of its own
// opens the device at the first effect (that effect waits for it), and closes it again, with
// SDL's audio, once the effects have been quiet for a moment, so an idle game keeps no audio
// thread awake. Without a device a warning is logged and the effects stay silent.
#pragma once

#include <memory>
#include <string>

#include "engine/Audio.h"

namespace engine::sdl {

class SdlEffects final : public EffectsBackend {
 public:
  SdlEffects();
  ~SdlEffects() override;  // closes the device

  void Play(const std::string& file, float volume) override;

 private:
  struct Mixer;
  std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine::sdl
