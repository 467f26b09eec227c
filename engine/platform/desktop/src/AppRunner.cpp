/*
 * Carries one run of a game from its command line to its exit code. RunApplication sets up the
 * context and parses the arguments; Run then checks the replay and screenshot frames, builds the
 * services, platform and engine, and hands them to Loop. Loop steps frames until a quit is asked
 * for or the last frame is reached, after which Run writes the outputs. Run's locals refer to ones
 * declared before them (engine to platform, platform to backend), so their order also decides a
 * valid teardown.
 */
#include "engine/sdl/AppRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

#include "DataFolders.h"
#include "DeferredOffscreen.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Collator.h"
#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/MainLoopQueue.h"
#include "engine/StateDump.h"
#include "engine/Ui/Ui.h"
#include "engine/app/RuntimeServices.h"
#include "engine/sdl/AutomationPlatform.h"
#include "engine/sdl/QuitSignals.h"

namespace engine::sdl {
namespace {

constexpr int kRunFailed = 1;
constexpr int kBadInput = 2;
const WindowOptions kDefaultWindow{};

// The size is cut to whole pixels, as in "--size 1280x720", and belongs in the replay command
// because recorded positions are pixels of that screen.
std::vector<std::string> RecordingHeader(const RunOptions& options, const AppInfo& app, Vector2 screen) {
  const std::string size = std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
  return {app.name + " input recording (" + app.command + " " + app.version + "), screen " + size,
          "Replay with: " + app.command + " --replay FILE --size " + size + (options.headless ? " --headless" : ""),
          "Lines: FRAME EVENT ARGS; positions in pixels from the lower left corner"};
}

// The desktop's collation, for one run: names the player reads sort in the player's language.
struct DesktopCollation {
  explicit DesktopCollation(const DesktopBackendSource& backend) { Collator::Install(std::make_unique<DeferredCollator>(backend)); }
  // The collator holds a copy of the backend source, which points at the runner, so it is taken
  // out before the runner goes.
  ~DesktopCollation() { Collator::Install(nullptr); }
  DesktopCollation(const DesktopCollation&) = delete;
  DesktopCollation& operator=(const DesktopCollation&) = delete;
};

// A picture that nothing will change for this long counts as settled.
constexpr double kSettledAfter = 1.0;

int64_t MonotonicNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A quit signal counts as the application's own quit.
bool QuitAsked() {
  if (QuitSignals::Received()) Application::Quit();
  return Application::QuitRequested();
}

}  // namespace

// `backend_` and its copies capture this runner, so it must stay in place while Run works. `game_`
// is declared before `frameStats_`, whose initialiser reads it.
AppRunner::AppRunner(RunOptions options, GameDescription game, DesktopBackendSource backend)
    : options_(std::move(options)), game_(std::move(game)) {
  // Like a library missing at the binary's start, a backend that cannot be loaded ends the run
  // wherever it is first needed, saying why.
  backend_ = [this, backend = std::move(backend)]() -> DesktopBackend& {
    try {
      return backend();
    } catch (const std::exception& e) {
      // std::exit does not return, so the catch around MakeWindow in Run sees a window that cannot
      // be made, not a failed load. Run's locals are not destroyed on this path.
      std::exit(Fail(kRunFailed, e.what()));
    }
  };
}

int AppRunner::Fail(int code, const std::string& message) const {
  std::fprintf(stderr, "%s: %s\n", game_.app.command.c_str(), message.c_str());
  return code;
}

// The larger limit wins: 100 frames asked for with a replay ending at 240 gives 240. The result is
// then at least 1, since 0 means no limit. A headless run with neither ends at its latest
// screenshot, so shots of frames 30 and 90 give 90.
int AppRunner::LastFrame(int replayLastFrame) const {
  if (options_.frames || !options_.replay.empty()) return std::max({1, options_.frames.value_or(0), replayLastFrame});
  if (!options_.headless) return 0;
  int last = 1;
  for (const Screenshot& s : options_.screenshots) last = std::max(last, s.frame);
  return last;
}

int AppRunner::Run() {
  std::optional<ReplayScript> replay;
  if (!options_.replay.empty()) {
    try {
      replay = ReplayScript::Load(options_.replay);
    } catch (const ReplayError& e) {
      return Fail(kBadInput, std::string("cannot replay ") + e.what());
    }
  }
  const int lastFrame = LastFrame(replay ? replay->LastFrame() : 0);
  for (const Screenshot& s : options_.screenshots) {
    // With 60 frames asked for, a screenshot of frame 90 is refused before a window opens. A run
    // without a limit cannot be judged yet; its missed screenshots are reported after the loop.
    if (lastFrame > 0 && s.frame > lastFrame) {
      return Fail(kBadInput, "--screenshot " + std::to_string(s.frame) + ":" + s.file + " comes after the run's last frame (" +
                                 std::to_string(lastFrame) + ")");
    }
  }
  const AppInfo& app = game_.app;
  const std::string dataFolder = DataFolder(options_.dataDir, [&] { return backend_().UserDataFolder(app); });
  if (dataFolder.empty()) return Fail(kRunFailed, "no folder for preferences; give one with --data-dir DIR");

  app::RuntimeServices services(dataFolder, BundledAssetsFolder(app), app);
  const DesktopCollation collation(backend_);
  std::unique_ptr<EventPlatform> backend;
  try {
    const std::string rasterCache = RasterCacheFolder(options_.dataDir, app);
    if (options_.headless) {
      const Vector2 screen(static_cast<float>(options_.width), static_cast<float>(options_.height));
      // This runs at the first use of the renderer, perhaps in the middle of a frame, when the
      // surrounding try block is long left. Hence it catches for itself and holds `rasterCache` by
      // value.
      backend = std::make_unique<DeferredOffscreenPlatform>(screen, [this, rasterCache]() -> std::unique_ptr<EventPlatform> {
        try {
          return backend_().MakeOffscreen(options_.width, options_.height, rasterCache);
        } catch (const std::exception& e) {
          std::exit(Fail(kRunFailed, e.what()));
        }
      });
    } else {
      const WindowOptions window{options_.sizeGiven ? options_.width : kDefaultWindow.width,
                                 options_.sizeGiven ? options_.height : kDefaultWindow.height, options_.software, rasterCache,
                                 app.name};
      backend = backend_().MakeWindow(window);
    }
  } catch (const std::exception& e) {
    return Fail(kRunFailed, std::string(e.what()) + (options_.headless ? "" : " (--headless runs without a window)"));
  }
  if (!options_.headless) {
    Sound sound = backend_().MakeSound();
    Music::SetBackend(std::move(sound.music));
    Effects::SetBackend(std::move(sound.effects));
  }
  // The callback reads `backend` by reference, so `signals` is declared after it and destroyed
  // first. Waking the platform lets a waiting loop notice the signal.
  QuitSignals signals([&backend] { backend->Wake(); });

  std::unique_ptr<ReplayRecorder> recorder;
  if (!options_.record.empty()) {
    try {
      recorder = std::make_unique<ReplayRecorder>(options_.record, RecordingHeader(options_, app, backend->ScreenSize()));
    } catch (const ReplayError& e) {
      return Fail(kBadInput, std::string("cannot record to ") + e.what());
    }
  }

  AutomationPlatform platform(*backend, replay ? &*replay : nullptr, recorder.get(), options_.screenshots, options_.headless);
  Engine engine(platform);
  Ui::Install(engine);
  engine.LoadScene([this](Scene& scene) {
    if (game_.buildScene) game_.buildScene(scene, options_.gameFlags);
  });
  // Only a windowed replay or recording is held to real time; a headless run steps as fast as it
  // can.
  const bool paced = !options_.headless && (replay || recorder);
  const auto loopStart = std::chrono::steady_clock::now();
  bool succeeded = Loop(engine, platform, lastFrame, paced);
  // Asked to end (the window closed, a signal, the game's own quit): nothing the player did may
  // be lost, whatever the game has saved already.
  if (QuitAsked()) PlayerPrefs::Save();
  if (frameStats_) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
    std::fprintf(stderr, "%s: frames %d, drawn %d, seconds %.3f\n", app.command.c_str(), platform.frame(), framesDrawn_,
                 seconds);
  }

  // From here on a failure only clears `succeeded`, so the remaining outputs are still attempted.
  if (recorder && !recorder->Finish(platform.frame(), Input::mousePosition())) {
    Log::Error("Cannot write the recording " + options_.record);
    succeeded = false;
  }
  for (const Screenshot& s : platform.Pending()) {
    Log::Error("No screenshot of frame " + std::to_string(s.frame) + " for " + s.file + ": the run ended at frame " +
               std::to_string(platform.frame()));
    succeeded = false;
  }
  if (!options_.dumpState.empty()) succeeded &= StateDump::WriteFile(options_.dumpState);
  return succeeded ? 0 : kRunFailed;
}

bool AppRunner::Loop(Engine& engine, AutomationPlatform& platform, int lastFrame, bool paced) {
  using Clock = std::chrono::steady_clock;
  // Recordings and replays step by a fixed frame time, so a replay repeats the recording.
  const bool fixedStep = options_.headless || paced;
  const auto frameTime = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(kFixedDelta));
  // Completions posted by worker threads end the wait for events.
  MainLoopQueue::SetWake([&platform] { platform.Wake(); });
  auto previous = Clock::now();
  while (!QuitAsked() && (lastFrame == 0 || platform.frame() < lastFrame)) {
    const auto start = Clock::now();
    // A frame in which nothing changed may draw nothing, so the scene is marked dirty before the
    // frame whose picture is wanted.
    if (platform.HasScreenshotAt(platform.frame() + 1)) Scene::MarkDirty();
    // The engine gets both times: after a wait of 5 seconds `elapsed` is 5 while `dt` is held to
    // 0.1. With a fixed step both are 1/60, whatever the clock says.
    const double elapsed = fixedStep ? kFixedDelta : std::chrono::duration<double>(start - previous).count();
    const float dt = std::min(static_cast<float>(elapsed), fixedStep ? kFixedDelta : kMaxDelta);
    previous = start;
    const bool drew = engine.Frame(dt, elapsed);
    if (drew) Presented(platform.frame());
    platform.FinishFrame();
    if (paced) {
      // Counted from the frame's start: 5 ms of work leaves a sleep of about 11.7 ms. A late frame
      // is not made up for, as the next one takes a new start.
      std::this_thread::sleep_until(start + frameTime);
    } else if (!options_.headless && !drew) {
      // Nothing to show: sleep until input comes or something falls due. Something due at once
      // that drew nothing (a tween of a hidden object) still waits out a frame, not spins.
      const std::optional<double> due = engine.SecondsUntilDue();
      // Nothing due, or due in 1 second or more, counts as settled. Below, 0.4 waits up to 0.4
      // seconds, 0 waits 1/60, and no due time sets no limit on the wait.
      if (!due || *due >= kSettledAfter) Settled();
      // A quit signal whose wake-up this frame's poll took would otherwise go unseen.
      if (QuitAsked()) break;
      platform.WaitForEvents(due && *due <= 0 ? std::optional<double>(kFixedDelta) : due);
    }
  }
  // The wake callback refers to `platform`, a local of Run, so it must not remain for workers that
  // post later.
  MainLoopQueue::SetWake(nullptr);
  return platform.screenshotsWritten();
}

void AppRunner::Presented(int frame) {
  const bool first = framesDrawn_++ == 0;
  lastPresent_ = MonotonicNanoseconds();
  lastPresentFrame_ = frame;
  if (first && frameStats_) {
    std::fprintf(stderr, "%s: first present at %lld\n", game_.app.command.c_str(), static_cast<long long>(*lastPresent_));
    std::fflush(stderr);
  }
}

void AppRunner::Settled() {
  // Without a present there is no time to report, so the flag stays clear and a later wait can
  // still settle.
  if (settled_ || !lastPresent_) return;
  settled_ = true;
  if (!frameStats_) return;
  std::fprintf(stderr, "%s: settled at %lld after %d presents, frame %d\n", game_.app.command.c_str(),
               static_cast<long long>(*lastPresent_), framesDrawn_, lastPresentFrame_);
  std::fflush(stderr);
}

int RunApplication(std::span<const std::string> arguments, const GameDescription& game, const DesktopBackendSource& backend) {
  Context context;
  const ContextScope scope(context);
  auto parsed = ParseCommandLine(arguments, game.flags, game.app);
  if (auto* exit = std::get_if<CommandLineExit>(&parsed)) {
    std::fputs(exit->text.c_str(), exit->code == 0 ? stdout : stderr);
    return exit->code;
  }
  return AppRunner(std::get<RunOptions>(std::move(parsed)), game, backend).Run();
}

int RunApplication(int argc, char** argv, const GameDescription& game, const DesktopBackendSource& backend) {
  // With `argc` 0 there is no program name to skip and the range is empty; with 3 the last two
  // entries are taken.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return RunApplication(arguments, game, backend);
}

}  // namespace engine::sdl
