// Where the runner finds its folders: the per-user data folder and the bundled assets.
#pragma once

#include <string>

namespace engine::sdl {

// `requested` when given, else SDL's per-user folder for Inlay; empty when there is none.
std::string DataFolder(const std::string& requested);

// The bundled assets: $INLAY_ASSETS, else <exe dir>/../share/inlay/assets of an installed copy,
// else the source tree's assets folder.
std::string BundledAssetsFolder();

}  // namespace engine::sdl
