// The engine's services set up for one run in their fixed order (data folder, log file,
// preferences, resource roots, platform, localization) and put back when the run ends, so that
// runs in one process (tests) do not leak into each other. Every backend's runner starts with it;
// the file names and the platform's environment variable come from the game's AppInfo.
#pragma once

#include <string>

#include "engine/AppInfo.h"

namespace engine::app {

class RuntimeServices {
 public:
  RuntimeServices(const std::string& dataFolder, const std::string& bundledAssets, const AppInfo& app);
  ~RuntimeServices();
  RuntimeServices(const RuntimeServices&) = delete;
  RuntimeServices& operator=(const RuntimeServices&) = delete;
};

}  // namespace engine::app
