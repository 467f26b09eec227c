// The level complete screen on the real template: one star per star of the level reward and the
// reward in words, the finished level's title, and Next Level after the last level.
#include <gtest/gtest.h>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/UI/GameCompleteUI.h"
#include "Script/UI/MainUI.h"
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
    LiveGame live({1920, 1080}, R"({"CurrentLevel": 5})");
    NextLevelUI& screen = OpenScreen(live, reward);
    const engine::GameObject& stars = ChildAt(screen, "StarInfo");
    ASSERT_EQ(stars.childCount(), reward);
    for (int i = 0; i < reward; ++i) EXPECT_EQ(stars.GetChild(i)->name, "ImageStar(Clone)");
    EXPECT_TRUE(ChildAt(screen, "ImageStar").activeSelf());  // the pattern stays where it was
    EXPECT_EQ(ChildAt(screen, "TextTitle").GetComponent<engine::Text>()->text(), "Level 5");
    EXPECT_EQ(ChildAt(screen, "TextReward").GetComponent<engine::Text>()->text(), "Reward +" + std::to_string(reward));
  }
}

// After the last level: congratulations with the stars the player has, and back to the menu,
// where Play starts level 40 afresh.
TEST(LevelCompleteScreenTest, NextLevelAfterTheLastLevelCongratulatesAndLeadsBackToTheMenu) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 40})");
  NextLevelUI& screen = OpenScreen(live, 3);
  live.Click(ChildAt(screen, "Bottom/ButtonNextLevel"));
  live.runtime().Step();
  GameManager& game = LiveGame::game();
  ASSERT_TRUE(game._GameCompleteUI);
  EXPECT_FALSE(game._NextLevelUI);
  EXPECT_EQ(game._nLevelStar, 102);
  const engine::GameObject& end = game._GameCompleteUI->gameObject();
  EXPECT_EQ(end.FindChild("Card/TextBody")->GetComponent<engine::Text>()->text(), "You have finished all 40 levels.");
  EXPECT_EQ(end.FindChild("Card/Stars/TextStars")->GetComponent<engine::Text>()->text(), "102");

  live.Click(*end.FindChild("Card/ButtonMenu"));
  EXPECT_FALSE(game._GameCompleteUI);
  EXPECT_TRUE(game._MainUI->gameObject().activeSelf());
  EXPECT_FALSE(game._GameToolUI);
  EXPECT_EQ(game._nCurrentLevel, 40);
  EXPECT_FALSE(ItemButtonScript::invenManager()->CheckWin()) << "level 40 is laid out afresh";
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
