// Two engines in one process, each in a context of its own: their frames interleave, yet their
// preferences, languages, clocks, queues, tweens, scenes and logs never meet.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Context.h"
#include "engine/HeadlessRuntime.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/MainLoopQueue.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/Ui/Text.h"
#include "support/TempDir.h"

namespace {

using engine::ContextScope;
using engine::LocalizationSettings;
using engine::PlayerPrefs;

// Counts its own updates, so a frame run in the wrong engine would show up as a wrong number.
class UpdateCounter : public engine::Cloneable<UpdateCounter> {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

// One engine with everything it needs. The constructor opens the log, preferences, locale and
// scene inside its own context, and the test later enters that same context to look at them.
struct Game {
  Game(std::string languageCode, int stars, float textScale) : language(std::move(languageCode)) {
    // The static calls below act on whichever context is current, so this scope must be opened
    // before them.
    const ContextScope scope(context);
    engine::Text::SetScale(textScale);
    log = std::make_unique<engine::LogCapture>();
    PlayerPrefs::Open(data.path(), "prefs.json");
    PlayerPrefs::SetInt("Stars", stars);
    EXPECT_TRUE(PlayerPrefs::Save());
    LocalizationSettings::SetFolder(std::string(INLAY_ASSETS_DIR) + "/Localization");
    EXPECT_TRUE(LocalizationSettings::LoadNow());
    // Iterated by reference, so the address handed on is that of the listed locale and not of a
    // loop copy.
    for (const auto& locale : LocalizationSettings::AvailableLocales()) {
      if (locale.code == language) LocalizationSettings::SelectLocale(&locale);
    }
    EXPECT_NE(LocalizationSettings::SelectedLocale(), nullptr);
    runtime = std::make_unique<engine::HeadlessRuntime>();
    runtime->Load([this](engine::Scene& scene) {
      engine::GameObject* root = scene.CreateRoot("Root " + language);
      counter = root->AddComponent<UpdateCounter>();
      engine::Tween::MoveTo(*root, {100, 0, 0}, 1.0f);
    });
    // Nothing runs here: the callback waits for this engine's first Step. It holds this object's
    // address, so the object must stay where it was built.
    engine::MainLoopQueue::Post([this] { ranPosted.push_back(language); });
    engine::Log::Warning("only in " + language);
  }
  ~Game() {
    // The runtime and the log have to go while the context is current. Left to the implicit member
    // destructors, they would be destroyed after this scope had already closed.
    const ContextScope scope(context);
    runtime.reset();
    log.reset();
  }

  // Declared first and so destroyed last, after the members that were set up inside it.
  engine::Context context;
  std::string language;
  testsupport::TempDir data;
  std::unique_ptr<engine::LogCapture> log;
  std::unique_ptr<engine::HeadlessRuntime> runtime;
  // Borrowed from the scene, so it must not be used once the runtime is reset.
  UpdateCounter* counter = nullptr;
  std::vector<std::string> ranPosted;
};

TEST(TwoEngines, RunSideBySideInOneProcessWithoutSeeingEachOther) {
  Game german("de", 5, 1.25f);
  Game japanese("ja", 9, 1);

  // Frames interleave, driven from the test's own context, which is neither game's.
  german.runtime->Step();
  EXPECT_EQ(german.ranPosted, std::vector<std::string>{"de"});
  EXPECT_TRUE(japanese.ranPosted.empty()) << "a frame of one engine ran the other's queue";
  japanese.runtime->Step();
  // The German engine has now run two frames and the Japanese one a single frame, which gives the
  // unequal frame and update counts expected below.
  german.runtime->Step();

  for (Game* game : {&german, &japanese}) {
    const ContextScope scope(game->context);
    SCOPED_TRACE(game->language);
    ASSERT_NE(LocalizationSettings::SelectedLocale(), nullptr);
    EXPECT_EQ(LocalizationSettings::SelectedLocale()->code, game->language);
    EXPECT_EQ(PlayerPrefs::FilePath(), game->data.File("prefs.json"));
    EXPECT_EQ(engine::Scene::Active(), &game->runtime->scene());
    EXPECT_EQ(engine::Engine::Current(), &game->runtime->engine());
    EXPECT_TRUE(engine::Tween::Active());
    // Still a single entry for the German engine after two frames, so a posted callback runs once.
    EXPECT_EQ(game->ranPosted, std::vector<std::string>{game->language});
    EXPECT_TRUE(game->log->Contains("only in " + game->language));
    EXPECT_FALSE(game->log->Contains("only in " + (game == &german ? japanese : german).language));
  }
  {
    const ContextScope scope(german.context);
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("NewTable", "Close"), "Schließen");
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 5);
    EXPECT_EQ(engine::Time::frameCount(), 2u);
    EXPECT_EQ(german.counter->updates, 2);
    EXPECT_EQ(engine::Text::Scale(), 1.25f);
  }
  {
    const ContextScope scope(japanese.context);
    EXPECT_EQ(LocalizationSettings::GetLocalizedString("NewTable", "Close"), "閉じる");
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 9);
    EXPECT_EQ(engine::Time::frameCount(), 1u);
    EXPECT_EQ(japanese.counter->updates, 1);
    EXPECT_EQ(engine::Text::Scale(), 1);
  }
  // The test's own context saw none of it.
  EXPECT_EQ(engine::Scene::Active(), nullptr);
  EXPECT_EQ(engine::Engine::Current(), nullptr);
}

#ifndef __EMSCRIPTEN__  // the browser build has no threads
TEST(TwoEngines, AThreadOutsideEveryContextIsToldSo) {
  std::string error;
  // The exception is caught inside the thread, since one that escaped would end the process. The
  // join makes the message ready to read afterwards.
  std::thread([&] {
    try {
      engine::Context::Current();
    } catch (const std::logic_error& e) {
      error = e.what();
    }
  }).join();
  EXPECT_NE(error.find("no engine context"), std::string::npos);
}
#endif

}  // namespace
