// Two whole games in one process, each in an engine context of its own: one claims its daily
// reward in German while the other waits on its menu in Japanese, frames interleaved, and
// neither sees the other's manager, stars, language or data folder.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Script/GameManager.h"
#include "engine/Context.h"
#include "engine/Localization.h"
#include "engine/PlayerPrefs.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

namespace {

using engine::ContextScope;
using testsupport::CanvasChild;
using testsupport::LiveGame;

struct SideGame {
  SideGame(std::string_view prefs, std::string language) {
    const ContextScope scope(context);
    live = std::make_unique<LiveGame>(engine::Vector2{1920, 1080}, prefs, GameOptions{},
                                      std::vector<std::string>{std::move(language)});
  }
  ~SideGame() {
    const ContextScope scope(context);
    live.reset();
  }

  engine::Context context;
  std::unique_ptr<LiveGame> live;
};

int SavedStars(const LiveGame& live) {
  return nlohmann::json::parse(live.dataDir().Read("prefs.json")).value("LevelStar", -1);
}

TEST(TwoGames, PlaySideBySideInOneProcessEachWithItsOwnManagerStarsLanguageAndData) {
  SideGame german(R"({"CurrentLevel": 3, "LevelStar": 7})", "de");
  SideGame japanese(R"({"CurrentLevel": 5, "LevelStar": 20})", "ja");
  const GameManager* germanManager = nullptr;
  {
    const ContextScope scope(german.context);
    germanManager = &LiveGame::game();
    german.live->Click(CanvasChild("MainUI/Right/ButtonDailyReward"));
  }
  japanese.live->runtime().Step(3);
  german.live->runtime().Step(3);

  {
    const ContextScope scope(german.context);
    EXPECT_EQ(&LiveGame::game(), germanManager);
    EXPECT_EQ(LiveGame::game()._nCurrentLevel, 3);
    EXPECT_GT(LiveGame::game()._nLevelStar, 7) << "the daily reward was not credited";
    EXPECT_EQ(SavedStars(*german.live), LiveGame::game()._nLevelStar);
    EXPECT_EQ(engine::LocalizationSettings::SelectedLocale()->code, "de");
    EXPECT_EQ(engine::PlayerPrefs::FilePath(), german.live->dataDir().File("prefs.json"));
  }
  {
    const ContextScope scope(japanese.context);
    EXPECT_NE(&LiveGame::game(), germanManager);
    EXPECT_EQ(LiveGame::game()._nCurrentLevel, 5);
    EXPECT_EQ(LiveGame::game()._nLevelStar, 20);
    EXPECT_EQ(SavedStars(*japanese.live), 20) << "one game's save reached the other's folder";
    EXPECT_EQ(engine::LocalizationSettings::SelectedLocale()->code, "ja");
    EXPECT_EQ(engine::PlayerPrefs::FilePath(), japanese.live->dataDir().File("prefs.json"));
  }
  // The test's own context holds neither game.
  EXPECT_EQ(GameManager::ins(), nullptr);
}

}  // namespace
