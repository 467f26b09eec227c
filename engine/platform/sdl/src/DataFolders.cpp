/*
 * Resolves each folder by trying sources in a fixed order: the caller's or the environment's
 * choice first, then what SDL or the home folder gives. Nothing here throws for a missing folder;
 * the data and cache lookups answer with an empty string instead.
 */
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

// Strips all trailing slashes but keeps the root: "/data//" gives "/data", and "/" stays "/".
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string DataFolder(const std::string& requested, const AppInfo& app) {
  if (!requested.empty()) return WithoutTrailingSlash(requested);
  // SDL allocates this string and ends it with a separator, hence both the deleter and the
  // trimming.
  const std::unique_ptr<char, SdlFree> folder(SDL_GetPrefPath(app.organisation.c_str(), app.name.c_str()));
  return folder ? WithoutTrailingSlash(folder.get()) : std::string();
}

std::string RasterCacheFolder(const std::string& requestedDataFolder, const AppInfo& app) {
  if (!requestedDataFolder.empty()) return (fs::path(WithoutTrailingSlash(requestedDataFolder)) / "cache" / "rasters").string();
  fs::path base;
  // Only an absolute path counts, as the XDG base directories have it.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/') {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    base = fs::path(home) / ".cache";
  } else {
    return {};
  }
  return (base / app.folderName / "rasters").string();
}

std::string BundledAssetsFolder(const AppInfo& app) {
  // A variable that is set but empty counts as unset.
  if (const char* fromEnvironment = std::getenv(app.EnvironmentVariable("ASSETS").c_str()); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  if (const std::unique_ptr<char, SdlFree> exeDir(SDL_GetBasePath()); exeDir) {
    const fs::path installed = fs::path(exeDir.get()) / ".." / "share" / app.folderName / "assets";
    std::error_code ec;
    // Resolves the "..": /opt/x/bin/../share becomes /opt/x/share.
    if (fs::is_directory(installed, ec)) return fs::weakly_canonical(installed, ec).string();
  }
  return app.bundledAssets;
}

}  // namespace engine::sdl
