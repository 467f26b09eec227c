// A long run of random input over every screen of the real game: after every frame the board,
// the pools, the hand and the scene's size are checked, and every few thousand frames the saved
// preference file must open again cleanly. Now and then the game is quit and started again
// from its saved file, on another screen size or as a phone.
//
// INLAY_SOAK_FRAMES sets the length (default 50,000), INLAY_SOAK_SEED the seed; a failure
// prints both with the frame and the input that led to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

#include "EventTrail.h"
#include "PrefsReload.h"
#include "SoakChecks.h"
#include "SoakCoverage.h"
#include "SoakInput.h"
#include "SoakTargets.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "support/game/LiveGame.h"
#include "support/TempDir.h"

namespace {

constexpr long kDefaultFrames = 50'000;
constexpr uint32_t kDefaultSeed = 2019;
// About seven minutes of play per start at 60 frames a second.
constexpr long kFramesPerStart = 25'000;
constexpr long kReloadEvery = 5'000;
// The scene holds about 600 objects at start-up and some 720 at most with screens, the gallery's
// cards and a full list open; more than twice that means objects leak.
constexpr size_t kObjectBound = 1'500;
constexpr size_t kTrailLength = 60;
constexpr size_t kLogTail = 40;

long FromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  return (*end == '\0' && value > 0) ? value : fallback;
}

struct StartSetting {
  engine::Vector2 screen;
  bool phone = false;
  bool fromSavedFile = false;

  std::string Describe() const {
    return std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)) +
           (phone ? ", phone" : ", desktop") + (fromSavedFile ? ", from the saved file" : ", first start");
  }
};

StartSetting PickStart(std::mt19937& random, bool haveSavedFile) {
  static constexpr engine::Vector2 kScreens[] = {{1920, 1080}, {1280, 720}, {2340, 1080}, {1024, 768}};
  std::uniform_int_distribution<int> screen(0, static_cast<int>(std::size(kScreens)) - 1);
  StartSetting s;
  s.screen = kScreens[screen(random)];
  s.phone = std::bernoulli_distribution(1.0 / 3)(random);
  s.fromSavedFile = haveSavedFile && std::bernoulli_distribution(0.75)(random);
  return s;
}

// The process-wide settings a run changes, put back when it ends.
class SoakEnvironment {
 public:
  SoakEnvironment() { engine::Log::SetConsole(false); }
  ~SoakEnvironment() {
    engine::Log::SetConsole(true);
    engine::Calendar::SetToday(std::nullopt);
    engine::Application::SetPlatform(engine::RuntimePlatform::Linux);
    engine::Application::ClearQuit();
  }

  // Each start falls on its own day, so the daily reward can be taken again.
  static void Prepare(const StartSetting& s, int start, uint32_t seed) {
    engine::Application::SetPlatform(s.phone ? engine::RuntimePlatform::Android : engine::RuntimePlatform::Linux);
    engine::Calendar::SetToday(engine::LocalDate{2026, 1 + start / 28 % 12, 1 + start % 28});
    engine::Random::Seed(seed + static_cast<uint32_t>(start));
  }
};

std::string LogTail(const engine::LogCapture& log) {
  const auto& lines = log.Lines();
  std::string tail;
  for (size_t i = lines.size() > kLogTail ? lines.size() - kLogTail : 0; i < lines.size(); ++i) tail += lines[i].message + "\n";
  return tail;
}

std::string FailureReport(uint32_t seed, long frames, int start, const StartSetting& s, long frameInStart,
                          const std::string& fault, const EventTrail& trail, const engine::LogCapture& log) {
  return "soak fault: " + fault + "\n  seed " + std::to_string(seed) + " (INLAY_SOAK_SEED), run of " +
         std::to_string(frames) + " frames (INLAY_SOAK_FRAMES), start " + std::to_string(start) + " (" + s.Describe() +
         "), frame " + std::to_string(frameInStart) + " of that start\n  last input, as replay lines:\n" + trail.Lines() +
         "  last log lines:\n" + LogTail(log);
}

}  // namespace

TEST(Soak, RandomInputOverEveryScreenKeepsBoardPoolsHandAndPreferencesSound) {
  const long frames = FromEnvironment("INLAY_SOAK_FRAMES", kDefaultFrames);
  const auto seed = static_cast<uint32_t>(FromEnvironment("INLAY_SOAK_SEED", kDefaultSeed));
  const SoakEnvironment environment;
  const testsupport::TempDir scratch;
  std::mt19937 starts(seed);
  SoakCoverage coverage;
  EventTrail trail(kTrailLength);
  std::string savedPrefs;
  size_t largestScene = 0;
  const auto began = std::chrono::steady_clock::now();

  long frame = 0;
  for (int start = 0; frame < frames; ++start) {
    const StartSetting setting = PickStart(starts, !savedPrefs.empty());
    SoakEnvironment::Prepare(setting, start, seed);
    testsupport::LiveGame live(setting.screen, setting.fromSavedFile ? savedPrefs : std::string());
    ASSERT_FALSE(live.log().ContainsAt(engine::LogLevel::Warning, "Preferences"))
        << "the saved preference file did not open cleanly at start " << start;
    const SoakChecks checks(live.runtime().scene(), kObjectBound);
    SoakInput input(seed ^ (0x9e3779b9u * static_cast<uint32_t>(start + 1)), setting.phone);
    trail.Clear();
    size_t logSeen = 0;

    for (long inStart = 1; inStart <= kFramesPerStart && frame < frames; ++inStart, ++frame) {
      for (const engine::InputEvent& event : input.Next([&] { return SoakTargets::Read(setting.screen); })) {
        trail.Add(static_cast<int>(inStart), event);
        live.runtime().platform().Queue(event);
      }
      live.runtime().Step();
      engine::Application::ClearQuit();  // the menu's quit button ends a real run, not this one
      coverage.NoteFrame();
      if (const auto fault = checks.Fault()) {
        coverage.NoteLog(live.log(), logSeen);
        FAIL() << FailureReport(seed, frames, start, setting, inStart, *fault, trail, live.log()) << coverage.Summary();
      }
      largestScene = std::max(largestScene, checks.objectCount());
      if ((frame + 1) % kReloadEvery == 0) {
        const auto problem = PrefsReloadProblem(live.dataDir().File("prefs.json"), scratch.File("reload"));
        ASSERT_FALSE(problem) << FailureReport(seed, frames, start, setting, inStart,
                                               "the saved preference file does not reload: " + *problem, trail, live.log());
      }
    }
    coverage.NoteLog(live.log(), logSeen);
    savedPrefs = live.dataDir().Read("prefs.json");
  }
  if (!savedPrefs.empty()) {
    const auto problem = PrefsReloadProblem(scratch.Write("last/prefs.json", savedPrefs), scratch.File("reload"));
    EXPECT_FALSE(problem) << "the preference file the run left does not reload: " << *problem;
  }

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("soak: %ld frames, seed %u, %.1f s; largest scene %zu objects\n%s\n", frames, seed, seconds,
              largestScene, coverage.Summary().c_str());
  // The standard run must have shown the player every screen. Other lengths only report: a short
  // one is a quick look, and a long walk can spend its stars and stay on one level.
  if (frames == kDefaultFrames) {
    EXPECT_TRUE(coverage.Missing().empty()) << "random input never reached some screens; aim it better";
  }
}
