#include "engine/sdl/SdlLibraries.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>

namespace engine::sdl {
namespace {
int g_users = 0;  // SDL_image's quit is not counted, so the last user ends both
}

SdlLibraries::SdlLibraries() {
  if (g_users == 0) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("Cannot start SDL_ttf: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
  }
  ++g_users;
}

SdlLibraries::~SdlLibraries() {
  if (--g_users > 0) return;
  IMG_Quit();
  TTF_Quit();
  FcFini();  // fontconfig's caches, which leak checkers would otherwise report
}

}  // namespace engine::sdl
