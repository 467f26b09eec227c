// The runner's command line: automation options shared by every game on the engine, and the
// flags a game declares for itself (such as --designer).
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/AppInfo.h"

#include "engine/sdl/AutomationPlatform.h"

namespace engine::sdl {

struct GameFlag {
  std::string name;  // "--designer"
  std::string help;
};

using GameFlags = std::set<std::string, std::less<>>;

struct RunOptions {
  bool headless = false;
  std::optional<int> frames;
  int width = 1920, height = 1080;
  bool sizeGiven = false;  // a window opens at 1280 × 720 unless --size says otherwise
  bool software = false;
  std::string record;
  std::string replay;
  std::vector<Screenshot> screenshots;
  std::string dumpState;
  std::string dataDir;  // empty: the per-user folder
  GameFlags gameFlags;  // the game's flags that were given
};

// Ends the program before it runs: --help, --version or a usage error, under the app's command
// name.
struct CommandLineExit {
  int code = 0;
  std::string text;  // to standard output for code 0, else to standard error
};

std::variant<RunOptions, CommandLineExit> ParseCommandLine(std::span<const std::string> arguments,
                                                           const std::vector<GameFlag>& gameFlags, const AppInfo& app);

}  // namespace engine::sdl
