#include "engine/web/WebRunner.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "WebCollator.h"
#include "WebMusic.h"
#include "WebPlatform.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Collator.h"
#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/PlayerPrefs.h"
#include "engine/StateDump.h"
#include "engine/Ui/Ui.h"
#include "engine/app/RuntimeServices.h"

namespace engine::web {
namespace {

constexpr float kMaxDelta = 0.1f;  // a tab that slept does not jump the game ahead
constexpr double kFrameSeconds = 1.0 / 60;

// clang-format off
EM_JS(void, PageStarted, (void* app), { Module.inlayPage.started(app); });
EM_JS(void, PageFrameDrawn, (int frames), { Module.inlayPage.frameDrawn(frames); });
EM_JS(void, PageTurnPrompt, (const char* text), { Module.inlayPage.turnPrompt(UTF8ToString(text)); });
EM_JS(int, PagePlatform, (), { return Module.inlayPage.platform(); });
EM_JS(void, StorageSync, (), { Module.inlayStorage.sync(); });
// clang-format on

// Each save replaces the preference file by a new one, so a changed file identity means a save
// the browser's storage has not seen yet.
class SavedFileWatch {
 public:
  bool Changed() {
    struct stat info{};
    const bool exists = stat(PlayerPrefs::FilePath().c_str(), &info) == 0;
    const auto identity = exists ? std::make_pair(info.st_ino, info.st_mtime) : std::make_pair(ino_t{}, time_t{});
    if (identity == last_) return false;
    last_ = identity;
    return true;
  }

 private:
  std::pair<ino_t, time_t> last_{};
};

class WebApp {
 public:
  explicit WebApp(WebGame game) : game_(std::move(game)) {
    Application::SetPlatform(static_cast<RuntimePlatform>(PagePlatform()));
    Music::SetBackend(std::make_unique<WebMusic>());
    Effects::SetBackend(std::make_unique<WebEffects>());
    Collator::Install(std::make_unique<WebCollator>());
    Ui::Install(engine_);
    localeChanged_ = LocalizationSettings::OnLocaleChanged([this] { ShowTurnPrompt(); });
    engine_.LoadScene(game_.buildScene);
    saved_.Changed();  // what was loaded is in storage already
    ShowTurnPrompt();
  }

  void Frame() {
    const double now = emscripten_get_now();
    const double realDt = previous_ ? (now - previous_) / 1000 : 0;
    previous_ = now;
    if (engine_.Frame(std::min(static_cast<float>(realDt), kMaxDelta), realDt)) PageFrameDrawn(++framesDrawn_);
    if (saved_.Changed()) StorageSync();
    // Idle: no animation frames until input comes or something falls due.
    const std::optional<double> due = engine_.SecondsUntilDue();
    if (!due || *due > kFrameSeconds) platform_.Sleep(due);
  }

  const std::string& State() {
    state_ = StateDump::Build().dump();
    return state_;
  }

  // The page is hidden or closing: it may never run again.
  void Hidden() {
    PlayerPrefs::Save();
    if (saved_.Changed()) StorageSync();
  }

 private:
  void ShowTurnPrompt() {
    if (game_.turnPrompt) PageTurnPrompt(game_.turnPrompt().c_str());
  }

  // The page runs one game: its context is current from here on, for frames and page calls alike.
  Context context_;
  ContextScope scope_{context_};
  WebGame game_;
  app::RuntimeServices services_{"/data", "/assets", game_.app};
  WebPlatform platform_;
  Engine engine_{platform_};
  SavedFileWatch saved_;
  Subscription localeChanged_;
  double previous_ = 0;
  int framesDrawn_ = 0;
  std::string state_;
};

void RunFrame(void* app) { static_cast<WebApp*>(app)->Frame(); }

}  // namespace

void RunInBrowser(WebGame game) {
  // The game lives as long as the page; the browser's frame loop owns it from here.
  auto app = std::make_unique<WebApp>(std::move(game));
  PageStarted(app.get());
  emscripten_set_main_loop_arg(RunFrame, app.release(), 0, false);
}

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* inlay_web_state(WebApp* app) { return app->State().c_str(); }
EMSCRIPTEN_KEEPALIVE void inlay_web_hidden(WebApp* app) { app->Hidden(); }
}

}  // namespace engine::web
