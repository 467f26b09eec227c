#include "DataFolders.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

struct SdlFree {
  void operator()(char* p) const { SDL_free(p); }
};

std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string DataFolder(const std::string& requested) {
  if (!requested.empty()) return WithoutTrailingSlash(requested);
  const std::unique_ptr<char, SdlFree> folder(SDL_GetPrefPath("Inlay", "Inlay"));
  return folder ? WithoutTrailingSlash(folder.get()) : std::string();
}

std::string BundledAssetsFolder() {
  if (const char* fromEnvironment = std::getenv("INLAY_ASSETS"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  if (const std::unique_ptr<char, SdlFree> exeDir(SDL_GetBasePath()); exeDir) {
    const fs::path installed = fs::path(exeDir.get()) / ".." / "share" / "inlay" / "assets";
    std::error_code ec;
    if (fs::is_directory(installed, ec)) return fs::weakly_canonical(installed, ec).string();
  }
  return INLAY_ASSETS_DIR;
}

}  // namespace engine::sdl
