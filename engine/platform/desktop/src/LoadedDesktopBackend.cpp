// The SDL backend as a module: mapped with its libraries (SDL2 and what it links, SDL_image and
// its codecs, SDL_ttf, fontconfig, ICU, Vorbis) the first time the run needs it.
#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sdl/DesktopBackend.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// The module's one entry point, which hands out its backend.
using EntryPoint = DesktopBackend* (*)();
constexpr const char* kEntryPoint = "InlayDesktopBackend";

// Where the module may be: beside an installed binary, then where this build made it.
std::vector<fs::path> ModuleCandidates() {
  std::vector<fs::path> candidates;
  std::error_code ec;
  if (const fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec) {
    candidates.push_back(exe.parent_path() / INLAY_SDL_MODULE_INSTALLED / INLAY_SDL_MODULE_NAME);
  }
  candidates.push_back(fs::path(INLAY_SDL_MODULE_BUILT) / INLAY_SDL_MODULE_NAME);
  return candidates;
}

DesktopBackend& Load() {
  std::string tried;
  for (const fs::path& candidate : ModuleCandidates()) {
    std::error_code ec;
    if (!fs::exists(candidate, ec)) {
      tried += (tried.empty() ? "" : ", ") + candidate.string();
      continue;
    }
    // Functions bind when first called, as they would linked into the binary.
    void* module = dlopen(candidate.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) throw std::runtime_error(std::string("cannot load the desktop backend: ") + dlerror());
    const auto entry = reinterpret_cast<EntryPoint>(dlsym(module, kEntryPoint));
    if (!entry) throw std::runtime_error(candidate.string() + " is no desktop backend: " + dlerror());
    return *entry();
  }
  throw std::runtime_error(std::string("cannot find the desktop backend ") + INLAY_SDL_MODULE_NAME + " (looked for " + tried + ")");
}

}  // namespace

DesktopBackend& LoadedDesktopBackend() {
  static DesktopBackend& backend = Load();  // a failed load throws again at the next call
  return backend;
}

}  // namespace engine::sdl
