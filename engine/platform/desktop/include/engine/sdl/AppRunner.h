// Runs a game on the engine from its command line: sets the services up, opens a window or an
// offscreen surface (made by the desktop backend; a headless run asks the backend only once it
// draws, measures a text or sorts names, so one that does none loads no SDL), installs the UI, builds the game's scene and runs the frame loop, with the
// automation of --record, --replay, --screenshot and --dump-state. A run asked to end (the window
// closed, SIGTERM, SIGINT or SIGHUP, the game's own quit) saves the preferences before it returns.
//
// With <prefix>_FRAME_STATS set in the environment (the prefix of the game's AppInfo), the run
// tells the benchmarks on standard error when it presents its first frame ("first present at
// N", nanoseconds of the monotonic clock) and when its picture has settled ("settled at N after
// P presents, frame F": the time of the last present before the loop first waits with nothing
// due soon, so everything the screen shows was loaded and drawn by then), each at once, and at
// exit the frames run and drawn and the seconds the frame loop took.
//
// Exit codes: 0 success; 1 the run failed or an output (screenshot, recording, state dump)
// could not be written; 2 a bad command line or replay file.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/AppInfo.h"
#include "engine/Scene.h"
#include "engine/sdl/CommandLine.h"
#include "engine/sdl/DesktopBackend.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

struct GameDescription {
  AppInfo app;
  std::vector<GameFlag> flags;
  // Creates the game's scene; `flags` holds the game's flags given on the command line.
  std::function<void(Scene&, const GameFlags& flags)> buildScene;
};

class AppRunner {
 public:
  static constexpr float kFixedDelta = 1.0f / 60.0f;
  static constexpr float kMaxDelta = 0.1f;   // a stall does not jump the game ahead

  AppRunner(RunOptions options, GameDescription game, DesktopBackendSource backend);
  int Run();

 private:
  // The frame after which the run ends; 0: when the application quits.
  int LastFrame(int replayLastFrame) const;
  bool Loop(Engine& engine, class AutomationPlatform& platform, int lastFrame, bool paced);
  int Fail(int code, const std::string& message) const;
  void Presented(int frame);
  void Settled();  // the first time the loop waits with nothing due soon

  RunOptions options_;
  GameDescription game_;
  DesktopBackendSource backend_;  // a backend that cannot be loaded ends the run
  const bool frameStats_ = std::getenv(game_.app.EnvironmentVariable("FRAME_STATS").c_str()) != nullptr;
  int framesDrawn_ = 0;
  std::optional<int64_t> lastPresent_;  // nanoseconds of the monotonic clock
  int lastPresentFrame_ = 0;
  bool settled_ = false;
};

// Parses `arguments` (without the program's name) and runs on `backend` (LoadedDesktopBackend,
// or LinkedDesktopBackend where it is linked in); returns the exit code.
int RunApplication(std::span<const std::string> arguments, const GameDescription& game, const DesktopBackendSource& backend);
int RunApplication(int argc, char** argv, const GameDescription& game, const DesktopBackendSource& backend);

}  // namespace engine::sdl
