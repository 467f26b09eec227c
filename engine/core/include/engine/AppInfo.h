// What the engine knows of the product it runs. The engine names no product itself: the game
// hands this over at start, and the runner takes the window title, folders, file names, the
// program's name in messages and the version from it.
#pragma once

#include <string>

namespace engine {

struct AppInfo {
  std::string name;             // the window's title and the recordings' header
  std::string organisation;     // with the name, picks the per-user data folder
  std::string command;          // the program's name in usage, errors and --version
  std::string version;
  std::string folderName;       // the user's cache folder and an installed copy's share folder
  std::string preferencesFile;  // in the data folder
  std::string logFile;          // in the data folder
  std::string environmentPrefix;  // of the variables read: <prefix>_ASSETS, _PLATFORM, _FRAME_STATS
  std::string bundledAssets;    // the assets when neither the environment nor an installed copy names them

  std::string EnvironmentVariable(const std::string& suffix) const { return environmentPrefix + "_" + suffix; }
};

}  // namespace engine
