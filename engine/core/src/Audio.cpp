#include "engine/Audio.h"

namespace engine {
namespace {

std::unique_ptr<MusicBackend>& Current() {
  static std::unique_ptr<MusicBackend> backend = std::make_unique<SilentMusic>();
  return backend;
}

}  // namespace

// nullptr returns to silence, so Backend() always has something to talk to.
void Music::SetBackend(std::unique_ptr<MusicBackend> backend) {
  Current() = backend ? std::move(backend) : std::make_unique<SilentMusic>();
}

MusicBackend& Music::Backend() { return *Current(); }

}  // namespace engine
