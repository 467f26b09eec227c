// The in-game toolbar on the real template: the level and its reward, the tip with its price and
// the tips left, and the buttons beside it doing what they say.
#include <gtest/gtest.h>

#include <algorithm>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/UI/GameToolUI.h"
#include "Script/UI/MsgBoxUI.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::LiveGame;

namespace {

// Starts play on level 2 (level 1 would bring the tutorial over the toolbar).
GameToolUI& Play(LiveGame& live) {
  // Order matters here: the click brings up the toolbar, and its start has to run before a test
  // reads its texts. The returned reference is good only while that toolbar exists.
  live.Click(CanvasChild("MainUI/ButtonPlay"));
  live.runtime().Step();  // the toolbar's start
  return *LiveGame::game()._GameToolUI;
}

// Gives no LevelStar, so the balance begins at the game's own 99, which the tests below count
// from.
constexpr const char* kLevelTwo = R"({"CurrentLevel": 2})";

// The reward row's filled stars.
int RewardShown(const GameToolUI& tool) {
  // Tells a filled star from an empty one by the name of its sprite, so renaming that image would
  // make this return 0.
  return static_cast<int>(std::count_if(tool._ImageRewardStars.begin(), tool._ImageRewardStars.end(),
                                        [](const auto& star) { return star->sprite()->name == "Image/ui/star"; }));
}

// Each tip costs one star and takes one off the reward: 99 to 98 stars and 3 to 2 on the first
// click. After three tips the reward is 0 and a fourth must not push it below that, yet the button
// stays usable because only four of the eight tips are given.
TEST(ToolbarTest, TipTakesAStarAndLowersTheReward) {
  LiveGame live({1920, 1080}, kLevelTwo);
  GameToolUI& tool = Play(live);
  EXPECT_EQ(tool._TextLevel->text(), "Level 2");
  EXPECT_EQ(tool._TextTipPrice->text(), "1");
  EXPECT_EQ(tool._TextTipsLeft->text(), "8 left");
  EXPECT_EQ(RewardShown(tool), 3);

  live.Click(tool._BtnShowNext->gameObject());
  EXPECT_EQ(LiveGame::game()._nLevelStar, 98);
  EXPECT_EQ(LiveGame::game()._nTip, 2);
  EXPECT_EQ(tool._TextTipsLeft->text(), "7 left");
  EXPECT_EQ(RewardShown(tool), 2);
  live.Click(tool._BtnShowNext->gameObject());
  live.Click(tool._BtnShowNext->gameObject());
  EXPECT_EQ(LiveGame::game()._nTip, 0);
  EXPECT_EQ(RewardShown(tool), 0);
  live.Click(tool._BtnShowNext->gameObject());
  EXPECT_EQ(LiveGame::game()._nTip, 0);
  EXPECT_TRUE(tool._BtnShowNext->interactable());

  // With every tip given the button says so and takes no press.
  ItemButtonScript::invenManager()->_nCurrentTip = 8;
  // The count was written straight to the board without a click, so the toolbar needs a frame to
  // pick it up.
  live.runtime().Step();
  EXPECT_EQ(tool._TextTipsLeft->text(), "0 left");
  EXPECT_FALSE(tool._BtnShowNext->interactable());
}

TEST(ToolbarTest, TipWithNoStarsOpensTheStarsUsedUpBoxAndCostsNothing) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 2, "LevelStar": 0})");
  GameToolUI& tool = Play(live);
  live.Click(tool._BtnShowNext->gameObject());
  ASSERT_TRUE(LiveGame::game()._MsgBoxUI);
  // The box's type is checked as well, since other messages could open the same box.
  EXPECT_EQ(LiveGame::game()._MsgBoxUI->_nType, 0);
  EXPECT_EQ(LiveGame::game()._nLevelStar, 0);
  EXPECT_EQ(LiveGame::game()._nTip, 3);
}

TEST(ToolbarTest, NextLevelRewritesTheSameToolbarsLevelText) {
  LiveGame live({1920, 1080}, kLevelTwo);
  GameToolUI& tool = Play(live);
  LiveGame::game().NextLevel();
  // Compares addresses: the toolbar is kept across levels and not built again, so the reference
  // taken on level 2 can still be read on level 3.
  EXPECT_EQ(LiveGame::game()._GameToolUI.Get(), &tool);
  EXPECT_EQ(tool._TextLevel->text(), "Level 3");
}

TEST(ToolbarTest, GetStarsBackgroundsAndMusicDoWhatTheySay) {
  LiveGame live({1920, 1080}, kLevelTwo);
  GameToolUI& tool = Play(live);
  GameManager& game = LiveGame::game();
  live.Click(tool._BtnPlayAd->gameObject());
  EXPECT_TRUE(game._GetStarsUI);
  game.CloseGetStarsUI();
  live.Click(tool._BtnFace->gameObject());
  EXPECT_TRUE(game._FaceUI);
  game.CloseFaceUI();
  live.runtime().Step();

  // The clicks below toggle the setting, so the expected values hold only if sound starts switched
  // on.
  ASSERT_EQ(game._nSoundSetting, 1);
  live.Click(tool._BtnSound->gameObject());
  EXPECT_EQ(game._nSoundSetting, 0);
  // The fallback is 1, so a setting that was not stored would read as 1 and fail here.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("SoundSetting", 1), 0);
  EXPECT_EQ(tool._ImageSound->sprite()->name, "Image/setting/setting_icon_sound_off");
  live.Click(tool._BtnSound->gameObject());
  EXPECT_EQ(game._nSoundSetting, 1);
  // Neither the balance nor the reward has moved: opening these screens and switching the sound
  // are free.
  EXPECT_EQ(game._nLevelStar, 99);
  EXPECT_EQ(game._nTip, 3);
}

TEST(ToolbarTest, ExitShowsTheMenuAndRemovesTheToolbar) {
  LiveGame live({1920, 1080}, kLevelTwo);
  GameToolUI& tool = Play(live);
  live.Click(tool._BtnExit->gameObject());
  // The toolbar behind tool is gone by now, so the check goes through the game's own reference and
  // leaves tool alone.
  EXPECT_FALSE(LiveGame::game()._GameToolUI);
  EXPECT_TRUE(CanvasChild("MainUI").activeSelf());
}

}  // namespace
