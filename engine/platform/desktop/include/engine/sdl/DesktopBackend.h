// What the desktop runner asks of the SDL backend: its window, its offscreen drawing, its sound,
// its collation and the user's data folder. The game's binary loads the backend as a module the
// first time it needs any of these (LoadedDesktopBackend), so a headless run that draws nothing
// never maps SDL, its image and font libraries, or ICU; tests link it in (LinkedDesktopBackend).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/AppInfo.h"
#include "engine/Audio.h"
#include "engine/Collator.h"
#include "engine/sdl/EventPlatform.h"

namespace engine::sdl {

struct WindowOptions {
  int width = 1280, height = 720;  // window coordinates
  bool software = false;           // skip the accelerated renderer
  std::string rasterCacheFolder;   // SVG rasters kept between runs; none when empty
  std::string title;
};

// The music and the sound effects, which share one audio device.
struct Sound {
  std::unique_ptr<MusicBackend> music;
  std::unique_ptr<EffectsBackend> effects;
};

class DesktopBackend {
 public:
  virtual ~DesktopBackend() = default;
  // Each throws std::runtime_error when it cannot be made.
  virtual std::unique_ptr<EventPlatform> MakeWindow(const WindowOptions& options) = 0;
  // No window: frames drawn into memory, saved as PNG. SVG rasters are kept between runs in
  // `rasterCacheFolder` (none when empty).
  virtual std::unique_ptr<EventPlatform> MakeOffscreen(int width, int height, const std::string& rasterCacheFolder) = 0;
  virtual Sound MakeSound() = 0;
  virtual std::unique_ptr<Collator> MakeCollator() = 0;
  // The per-user folder for the app's organisation and name, made if missing; empty when there
  // is none.
  virtual std::string UserDataFolder(const AppInfo& app) = 0;
};

// Hands out the backend, loading it on the first call; throws std::runtime_error when it cannot
// be loaded.
using DesktopBackendSource = std::function<DesktopBackend&()>;

// The backend in the module beside the game's binary (<exe dir>/../lib/inlay/ when installed,
// the build tree's otherwise), loaded on the first call and kept until the process ends.
DesktopBackend& LoadedDesktopBackend();

}  // namespace engine::sdl
