/*
 * Builds the SDL versions of what a desktop program needs: a window or offscreen platform, sound,
 * a collator and the user's data folder. The Make methods hand ownership to the caller, and the
 * backend itself is one object shared by the whole process.
 */
#include "engine/sdl/LinkedDesktopBackend.h"

#include <SDL.h>

#include "engine/sdl/AudioMixer.h"
#include "engine/sdl/AudioOutput.h"
#include "engine/sdl/IcuCollator.h"
#include "engine/sdl/OffscreenPlatform.h"
#include "engine/sdl/SdlEffects.h"
#include "engine/sdl/SdlMusic.h"
#include "engine/sdl/SdlPlatform.h"

namespace engine::sdl {
namespace {

class SdlDesktopBackend final : public DesktopBackend {
 public:
  std::unique_ptr<EventPlatform> MakeWindow(const WindowOptions& options) override {
    return std::make_unique<SdlPlatform>(options);
  }
  std::unique_ptr<EventPlatform> MakeOffscreen(int width, int height, const std::string& rasterCacheFolder) override {
    return std::make_unique<OffscreenPlatform>(width, height, rasterCacheFolder);
  }
  Sound MakeSound() override {
    // The effects are mixed into the music's stream.
    const auto mixer = std::make_shared<AudioMixer>(MakeSdlAudioOutput());
    // Music and effects share ownership of the mixer, so it lives until the last of them is gone,
    // in whichever order they are destroyed.
    return {std::make_unique<SdlMusic>(mixer), std::make_unique<SdlEffects>(mixer)};
  }
  std::unique_ptr<Collator> MakeCollator() override { return std::make_unique<IcuCollator>(); }
  std::string UserDataFolder(const AppInfo& app) override {
    char* folder = SDL_GetPrefPath(app.organisation.c_str(), app.name.c_str());
    // The path is copied before SDL's string is freed; a null answer becomes an empty path, and
    // SDL_free accepts null.
    std::string path = folder ? folder : "";
    SDL_free(folder);
    return path;
  }
};

}  // namespace

DesktopBackend& LinkedDesktopBackend() {
  static SdlDesktopBackend backend;  // holds nothing: each call makes anew
  return backend;
}

}  // namespace engine::sdl
