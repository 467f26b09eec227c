/*
 * Holds one music and one effects backend per engine context and hands them out by reference. Both
 * start as silent implementations, and the setters put a silent one in place of null, so callers
 * need no null check. Installing a backend destroys the one before it, so a reference from
 * Backend() must not be kept across SetBackend.
 */
#include "engine/Audio.h"

#include "engine/Context.h"

namespace engine {
namespace {

struct AudioBackends {
  std::unique_ptr<MusicBackend> music = std::make_unique<SilentMusic>();
  std::unique_ptr<EffectsBackend> effects = std::make_unique<SilentEffects>();
};

std::unique_ptr<MusicBackend>& Current() { return Context::Current().Get<AudioBackends>().music; }
std::unique_ptr<EffectsBackend>& CurrentEffects() { return Context::Current().Get<AudioBackends>().effects; }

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
