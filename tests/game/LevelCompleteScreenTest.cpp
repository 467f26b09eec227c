// The level complete screen on the real template: one star per star of the level reward, the
// finished level's title, and Next Level after the last level.
#include <gtest/gtest.h>

#include "Script/GameManager.h"
#include "Script/UI/MsgBoxUI.h"
#include "Script/UI/NextLevelUI.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::ChildAt;
using testsupport::LiveGame;

namespace {

// The reward goes into _nTip before the screen opens, since the star count is checked against it,
// and one frame runs before the caller looks. The reference is good only while the screen is open;
// after a closing click, test _NextLevelUI instead.
NextLevelUI& OpenScreen(LiveGame& live, int reward) {
  LiveGame::game()._nTip = reward;
  LiveGame::game().OpenNextLevelUI();
  live.runtime().Step();
  return *LiveGame::game()._NextLevelUI;
}

TEST(LevelCompleteScreenTest, ShowsOneStarPerStarOfTheRewardUnderTheFinishedLevelsTitle) {
  for (int reward : {0, 2, 3}) {
    SCOPED_TRACE(reward);
    // A new game for each reward, so stars made in one pass cannot be counted in the next. Reward
    // 0 covers the empty row.
    LiveGame live({1920, 1080}, R"({"CurrentLevel": 5})");
    NextLevelUI& screen = OpenScreen(live, reward);
    const engine::GameObject& stars = ChildAt(screen, "StarInfo");
    // Has to stop the test on a mismatch, because the loop below reads children 0 to reward - 1.
    ASSERT_EQ(stars.childCount(), reward);
    for (int i = 0; i < reward; ++i) EXPECT_EQ(stars.GetChild(i)->name, "ImageStar(Clone)");
    EXPECT_TRUE(ChildAt(screen, "ImageStar").activeSelf());  // the pattern stays where it was
    EXPECT_EQ(ChildAt(screen, "TextTitle").GetComponent<engine::Text>()->text(), "Level 5");
  }
}

TEST(LevelCompleteScreenTest, NextLevelAfterTheLastLevelOpensTheMoreLevelsBoxAndTheScreenStays) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 40})");
  NextLevelUI& screen = OpenScreen(live, 3);
  live.Click(ChildAt(screen, "Bottom/ButtonNextLevel"));
  ASSERT_TRUE(LiveGame::game()._MsgBoxUI);
  EXPECT_EQ(LiveGame::game()._MsgBoxUI->_nType, 3);
  EXPECT_TRUE(LiveGame::game()._NextLevelUI);
  EXPECT_EQ(LiveGame::game()._nCurrentLevel, 40);
  // Still the 99 stars the game began with: the pending reward of 3 has not been added, as 102
  // would show.
  EXPECT_EQ(LiveGame::game()._nLevelStar, 99);
}

TEST(LevelCompleteScreenTest, ReplayClosesTheScreenAndKeepsTheReward) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 4})");
  NextLevelUI& screen = OpenScreen(live, 1);
  live.Click(ChildAt(screen, "Bottom/ButtonReplay"));
  EXPECT_FALSE(LiveGame::game()._NextLevelUI);
  EXPECT_EQ(LiveGame::game()._nTip, 1);
  EXPECT_EQ(LiveGame::game()._nCurrentLevel, 4);
}

}  // namespace
