// The engine's services set up for one run in their fixed order (data folder, log file,
// preferences, resource roots, localization) and put back when the run ends, so that runs in
// one process (tests) do not leak into each other. Every backend's runner starts with it.
#pragma once

#include <string>

namespace engine::app {

class RuntimeServices {
 public:
  RuntimeServices(const std::string& dataFolder, const std::string& bundledAssets);
  ~RuntimeServices();
  RuntimeServices(const RuntimeServices&) = delete;
  RuntimeServices& operator=(const RuntimeServices&) = delete;
};

}  // namespace engine::app
