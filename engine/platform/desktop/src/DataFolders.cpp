/*
 * Picks the run's folders by trying sources in a fixed order, from an explicit choice to a
 * fallback. The functions only work out paths and create nothing.
 */
#include "DataFolders.h"

#include <cstdlib>
#include <filesystem>

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// "/data/" becomes "/data", while "/" alone is kept, since stripping it would leave no path.
std::string WithoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string DataFolder(const std::string& requested, const std::function<std::string()>& userDataFolder) {
  return WithoutTrailingSlash(requested.empty() ? userDataFolder() : requested);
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
  // A variable that is set but empty counts as unset; any other value is taken without checking
  // that the folder exists.
  if (const char* fromEnvironment = std::getenv(app.EnvironmentVariable("ASSETS").c_str()); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  std::error_code ec;
  if (const fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec) {
    const fs::path installed = exe.parent_path() / ".." / "share" / app.folderName / "assets";
    // A binary without this folder beside it falls through to `bundledAssets`. The canonical form
    // drops the "..", so /opt/bin/game gives /opt/share/<folder name>/assets.
    if (fs::is_directory(installed, ec)) return fs::weakly_canonical(installed, ec).string();
  }
  return app.bundledAssets;
}

}  // namespace engine::sdl
