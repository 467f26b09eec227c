// Where the runner finds its folders: the per-user data folder and the bundled assets.
#pragma once

#include <string>

namespace engine::sdl {

// `requested` when given, else SDL's per-user folder for Inlay; empty when there is none.
std::string DataFolder(const std::string& requested);

// Where rasters of the art are kept between runs: under the data folder when one was asked for,
// else the user's cache folder ($XDG_CACHE_HOME/inlay, ~/.cache/inlay); empty when there is none.
std::string RasterCacheFolder(const std::string& requestedDataFolder);

// The bundled assets: $INLAY_ASSETS, else <exe dir>/../share/inlay/assets of an installed copy,
// else the source tree's assets folder.
std::string BundledAssetsFolder();

}  // namespace engine::sdl
