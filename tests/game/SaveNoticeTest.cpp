// Saving that fails (here a disk that refuses every new file, as a read-only one does): the game
// plays on, the log says so once, and the player is told once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include <nlohmann/json.hpp>

#include "Script/GameManager.h"
#include "Script/UI/SaveNoticeUI.h"
#include "engine/Audio.h"
#include "engine/FileCalls.h"
#include "engine/PlayerPrefs.h"
#include "engine/StateDump.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::LiveGame;

namespace {

class ReadOnlyDisk : public engine::FileCalls {
 public:
  int Open(const char*, int, mode_t) override {
    errno = EROFS;
    return -1;
  }
};

nlohmann::json Screens() { return engine::StateDump::Build().at("screens"); }

TEST(SaveNotice, AReadOnlyDiskIsToldOnceAndPlayGoesOn) {
  engine::Music::SetBackend(std::make_unique<engine::SilentMusic>());
  ReadOnlyDisk disk;
  const engine::ScopedFileCalls readOnly(disk);
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 2, "LevelStar": 40})");
  live.runtime().Step();  // the menu's start-up saved, and that failed

  EXPECT_THAT(Screens(), ::testing::Contains("SaveNoticeUI"));
  EXPECT_EQ(engine::StateDump::Build().at("savesFailing"), true);
  const auto& text = CanvasChild("SaveNoticeUI/Banner/TextNotice").GetComponent<engine::Text>()->text();
  EXPECT_THAT(text, ::testing::HasSubstr("cannot be saved"));

  live.Click(CanvasChild("SaveNoticeUI/Banner/ButtonClose"));
  EXPECT_THAT(Screens(), ::testing::Not(::testing::Contains("SaveNoticeUI")));
  for (int i = 0; i < 2; ++i) live.Click(CanvasChild("MainUI/Right/ButtonSound"));  // each press saves
  live.runtime().Step();
  EXPECT_THAT(Screens(), ::testing::Not(::testing::Contains("SaveNoticeUI"))) << "told once";
  size_t logged = 0;
  for (const engine::LogLine& line : live.log().Lines()) logged += line.message.starts_with("Progress cannot be saved");
  EXPECT_EQ(logged, 1u);

  live.Click(CanvasChild("MainUI/ButtonPlay"));
  EXPECT_TRUE(LiveGame::game()._GameToolUI);
  EXPECT_TRUE(LiveGame::game().NextTip());
  EXPECT_EQ(LiveGame::game()._nLevelStar, 39);
  EXPECT_TRUE(engine::PlayerPrefs::LastSaveFailed());
}

}  // namespace
