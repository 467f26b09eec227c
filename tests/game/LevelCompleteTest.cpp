// The drop that fills the board: the level complete screen, or on level 1 the tutorial's last step.
#include <gtest/gtest.h>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/Require.h"
#include "Script/UI/GuideUI.h"
#include "support/game/BoardFixture.h"

namespace {

using testsupport::BoardFixture;

TEST(LevelComplete, TheDropThatFillsLevelThreeOpensTheLevelCompleteScreen) {
  BoardFixture f(testsupport::AtLevel(3));
  for (int step = 3; step < 10; ++step) f.board().NextStep();
  f.runtime().Step();
  EXPECT_FALSE(f.board().CheckWin());
  EXPECT_FALSE(f.game()._NextLevelUI);

  f.HoldFromList(3);   // row 10: the Domino, 1 × 2 at (7, 2)
  f.DropAt({7, 3}, 3);
  EXPECT_TRUE(f.board().CheckWin());
  EXPECT_TRUE(f.game()._NextLevelUI);
  EXPECT_TRUE(f.log().Contains("状态 = 0"));
}

TEST(LevelComplete, OnLevelOneTheDropEntersTheTutorialsLastStepInstead) {
  BoardFixture f(testsupport::AtLevel(1));
  f.game().OpenGuideUI();
  f.runtime().Step();
  ASSERT_TRUE(f.game()._GuideUI);

  // The tutorial's one button, turned once, fills columns 4-7 of rows 5-7.
  engine::GameObject& button = *f.ListButton(10);
  RequireComponent<ItemButtonScript>(button).RotateItem();
  f.HoldFromList(10);
  ASSERT_EQ(ItemScript::selectedItemSize(), IntVector2(4, 3));
  f.DropAt({6, 6}, 1);

  EXPECT_TRUE(f.board().CheckWin());
  EXPECT_EQ(f.game()._GuideUI->_nCurrenGuideStep, 3);
  EXPECT_FALSE(f.game()._NextLevelUI);
}

}  // namespace
