// The engine's services set up for one run in their fixed order (data folder, log file,
// preferences, resource roots, localization) and put back when the run ends, so that runs in
// one process (tests) do not leak into each other.
#pragma once

#include <string>

namespace engine::sdl {

class RuntimeServices {
 public:
  explicit RuntimeServices(const std::string& dataFolder);
  ~RuntimeServices();
  RuntimeServices(const RuntimeServices&) = delete;
  RuntimeServices& operator=(const RuntimeServices&) = delete;
};

}  // namespace engine::sdl
