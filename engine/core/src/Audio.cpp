#include "engine/Audio.h"

#include "engine/Context.h"

namespace engine {
namespace {

struct MusicState {
  std::unique_ptr<MusicBackend> backend = std::make_unique<SilentMusic>();
};

std::unique_ptr<MusicBackend>& Current() { return Context::Current().Get<MusicState>().backend; }

std::unique_ptr<EffectsBackend>& CurrentEffects() {
  static std::unique_ptr<EffectsBackend> backend = std::make_unique<SilentEffects>();
  return backend;
}

}  // namespace

// nullptr returns to silence, so Backend() always has something to talk to.
void Music::SetBackend(std::unique_ptr<MusicBackend> backend) {
  Current() = backend ? std::move(backend) : std::make_unique<SilentMusic>();
}

MusicBackend& Music::Backend() { return *Current(); }

void Effects::SetBackend(std::unique_ptr<EffectsBackend> backend) {
  CurrentEffects() = backend ? std::move(backend) : std::make_unique<SilentEffects>();
}

EffectsBackend& Effects::Backend() { return *CurrentEffects(); }

}  // namespace engine
