#include "GraphicsDevice.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace engine::sdl {

bool HasGraphicsDevice() {
  // Mesa's own switch for drawing on the processor.
  if (const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE"); software && *software && std::string_view(software) != "0") {
    return false;
  }
#ifdef __linux__
  // Every GPU driver shows its device here: the kernel's render nodes, or NVIDIA's own node.
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists("/dev/nvidiactl", ec)) return true;
  return fs::directory_iterator("/dev/dri", ec) != fs::directory_iterator();
#else
  return true;
#endif
}

}  // namespace engine::sdl
