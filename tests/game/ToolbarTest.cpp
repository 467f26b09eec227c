// The in-game toolbar on the real template: the level display and the tip button's lowering
// of the level reward, whatever the tip call did.
#include <gtest/gtest.h>

#include "Script/GameManager.h"
#include "Script/UI/GameToolUI.h"
#include "Script/UI/MsgBoxUI.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::LiveGame;

namespace {

// Starts play on level 2 (level 1 would bring the tutorial over the toolbar).
GameToolUI& Play(LiveGame& live) {
  live.Click(CanvasChild("MainUI/ButtonPlay"));
  return *LiveGame::game()._GameToolUI;
}

constexpr const char* kLevelTwo = R"({"CurrentLevel": 2})";

TEST(ToolbarTest, TipTakesAStarAndLowersTheReward) {
  LiveGame live({1920, 1080}, kLevelTwo);
  GameToolUI& tool = Play(live);
  EXPECT_EQ(tool._TextLevel->text(), "Level 2");

  live.Click(tool._BtnShowNext->gameObject());
  EXPECT_EQ(LiveGame::game()._nLevelStar, 98);
  EXPECT_EQ(LiveGame::game()._nTip, 2);
  live.Click(tool._BtnShowNext->gameObject());
  live.Click(tool._BtnShowNext->gameObject());
  EXPECT_EQ(LiveGame::game()._nTip, 0);
  live.Click(tool._BtnShowNext->gameObject());
  EXPECT_EQ(LiveGame::game()._nTip, 0);
}

TEST(ToolbarTest, TipWithNoStarsOpensTheStarsUsedUpBoxAndCostsNothing) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 2, "LevelStar": 0})");
  GameToolUI& tool = Play(live);
  live.Click(tool._BtnShowNext->gameObject());
  ASSERT_TRUE(LiveGame::game()._MsgBoxUI);
  EXPECT_EQ(LiveGame::game()._MsgBoxUI->_nType, 0);
  EXPECT_EQ(LiveGame::game()._nLevelStar, 0);
  EXPECT_EQ(LiveGame::game()._nTip, 3);
}

TEST(ToolbarTest, NextLevelRewritesTheSameToolbarsLevelText) {
  LiveGame live({1920, 1080}, kLevelTwo);
  GameToolUI& tool = Play(live);
  LiveGame::game().NextLevel();
  EXPECT_EQ(LiveGame::game()._GameToolUI.Get(), &tool);
  EXPECT_EQ(tool._TextLevel->text(), "Level 3");
}

TEST(ToolbarTest, AdvertSoundAndBackgroundButtonsOnlyLog) {
  LiveGame live({1920, 1080}, kLevelTwo);
  GameToolUI& tool = Play(live);
  live.Click(tool._BtnPlayAd->gameObject());
  live.Click(tool._BtnSound->gameObject());
  live.Click(tool._BtnFace->gameObject());
  for (const char* line : {"_BtnPlayAd", "_BtnSound", "_BtnFace"}) EXPECT_EQ(live.log().Count(line), 1u) << line;
  EXPECT_EQ(LiveGame::game()._nLevelStar, 99);
  EXPECT_EQ(LiveGame::game()._nTip, 3);
  EXPECT_FALSE(LiveGame::game()._FaceUI);
}

TEST(ToolbarTest, ExitShowsTheMenuAndRemovesTheToolbar) {
  LiveGame live({1920, 1080}, kLevelTwo);
  GameToolUI& tool = Play(live);
  live.Click(tool._BtnExit->gameObject());
  EXPECT_FALSE(LiveGame::game()._GameToolUI);
  EXPECT_TRUE(CanvasChild("MainUI").activeSelf());
}

}  // namespace
