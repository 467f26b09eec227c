// Where the runner finds its folders: the per-user data folder and the bundled assets, named
// after the game's AppInfo.
#pragma once

#include <functional>
#include <string>

#include "engine/AppInfo.h"

namespace engine::sdl {

// `requested` when given, else the system's per-user folder for the app (asked of
// `userDataFolder` only then); empty when there is none.
std::string DataFolder(const std::string& requested, const std::function<std::string()>& userDataFolder);

// Where rasters of the art are kept between runs: under the data folder when one was asked for,
// else the user's cache folder ($XDG_CACHE_HOME/<folder name>, ~/.cache/<folder name>); empty
// when there is none.
std::string RasterCacheFolder(const std::string& requestedDataFolder, const AppInfo& app);

// The bundled assets: $<prefix>_ASSETS, else <exe dir>/../share/<folder name>/assets of an
// installed copy, else the app's own bundled folder (the source tree's).
std::string BundledAssetsFolder(const AppInfo& app);

}  // namespace engine::sdl
