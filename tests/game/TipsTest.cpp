// Tips and auto steps: solution blocks laid out for the player, their kinds taken off the list.
#include <gtest/gtest.h>

#include <algorithm>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/Sort&Filter/SortAndFilterManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "support/game/BoardFixture.h"
#include "support/game/BoardTestSupport.h"

namespace {

using testsupport::BoardFixture;
using IDs = std::vector<int32_t>;

// Looks in the list's item data, while ListButton looks for a button. The tests ask both, since a
// kind has to leave the data and the buttons together.
bool ListHoldsKind(const BoardFixture& f, int32_t id) {
  const ItemList& items = *f.list().currentItemList;
  return std::any_of(items.begin(), items.end(), [id](const ItemRef& r) { return r->GlobalID == id; });
}

// A tip starts the level's layout afresh and then lays the solution rows up to the tip count, so
// anything the player placed goes back to the list.
TEST(Tips, ATipReplaysTheLevelWithOneMoreSolutionBlockPerTipTaken) {
  BoardFixture f(testsupport::AtLevel(5));
  f.HoldFromList(3);
  f.DropAt({0, 3}, 3);
  ASSERT_EQ(f.StoredBlockCount(), 4);

  f.board().NextTip();
  f.runtime().Step();
  EXPECT_EQ(f.board()._nCurrentTip, 1);
  EXPECT_EQ(f.StoredIDs(), (IDs{0, 1, 2, 10}));  // the player's block is gone
  // Tips are counted in _nCurrentTip alone; the step counter stays at 3, the first row after the
  // three start blocks.
  EXPECT_EQ(f.board()._nStep, 3);
  EXPECT_EQ(f.ListButton(10), nullptr);
  EXPECT_FALSE(ListHoldsKind(f, 10));
  EXPECT_NE(f.ListButton(3), nullptr);
  EXPECT_FALSE(f.board().selectedButton);
  EXPECT_TRUE(f.log().Contains("Tip = 1"));
  EXPECT_TRUE(f.log().Contains("10"));

  // Two tips without a frame between them: the second has to cope with a board that was laid out
  // in the same frame.
  f.board().NextTip();
  f.board().NextTip();
  f.runtime().Step();
  EXPECT_EQ(f.board()._nCurrentTip, 3);
  EXPECT_EQ(f.StoredIDs(), (IDs{0, 1, 2, 10, 8, 9}));
  // Three kinds have left the list, 10, 8 and 9, and the player's block of kind 3 is among the
  // five still there.
  EXPECT_EQ(f.list().currentButtonList.size(), 5u);
  EXPECT_FALSE(f.game()._NextLevelUI);
}

TEST(Tips, AfterTheEighthTipAFurtherOneChangesNothing) {
  BoardFixture f(testsupport::AtLevel(5));
  // Writing the counter directly lays no blocks, so the three start blocks at the end show that
  // the refused tip did not replay the level either.
  f.board()._nCurrentTip = 8;
  f.board().NextTip();
  EXPECT_TRUE(f.log().Contains("结束提示！！！"));
  EXPECT_EQ(f.board()._nCurrentTip, 8);
  EXPECT_EQ(f.StoredIDs(), (IDs{0, 1, 2}));
}

TEST(Tips, ATipThatCompletesTheGridOpensTheLevelCompleteScreenAndResetsTheCounters) {
  BoardFixture f(testsupport::AtLevel(5));
  // One tip is enough to fill the grid from here, because the eighth replays all eight solution
  // blocks and not just its own.
  f.board()._nCurrentTip = 7;
  f.board().NextTip();
  EXPECT_TRUE(f.board().CheckWin());
  EXPECT_TRUE(f.game()._NextLevelUI);
  EXPECT_EQ(f.board()._nCurrentTip, 0);
  EXPECT_EQ(f.board()._nStep, 0);
}

// Level 1 lays its rows 0 to 9 at its start: a tip finds rows 3 and on in place already.
TEST(Tips, OnLevelOneATipLaysNoRowTwice) {
  BoardFixture f(testsupport::AtLevel(1));
  f.board().NextTip();
  f.runtime().Step();
  EXPECT_EQ(f.StoredBlockCount(), 10);
  EXPECT_EQ(f.StoredIDs(), (IDs{0, 1, 2, 8, 9, 7, 5, 6, 4, 3}));
  EXPECT_EQ(f.list().currentButtonList.size(), 1u);  // the tutorial's piece
}

TEST(Steps, AStepLaysTheNextRowAndTakesItsKindOutOfTheList) {
  BoardFixture f;
  f.board().NextStep();
  f.runtime().Step();
  // The counter holds the index of the next row to lay: row 3 has been laid, so it moves from 3 to
  // 4.
  EXPECT_EQ(f.board()._nStep, 4);
  EXPECT_EQ(f.StoredIDs(), (IDs{0, 1, 2, 10}));
  EXPECT_EQ(f.ListButton(10), nullptr);
  EXPECT_EQ(f.list().currentButtonList.size(), 7u);
  EXPECT_FALSE(ListHoldsKind(f, 10));
  EXPECT_TRUE(f.log().Contains("3"));
  EXPECT_FALSE(f.game()._NextLevelUI);
}

TEST(Steps, StepsStopAfterRowTen) {
  BoardFixture f;
  // Row 10 is the last one. It is laid and the counter goes to 11, where the next call only logs.
  // Rows 3 to 9 are skipped, which is why the board ends with 3 + 1 = 4 blocks.
  f.board()._nStep = 10;
  f.board().NextStep();
  EXPECT_EQ(f.board()._nStep, 11);
  EXPECT_EQ(f.StoredIDs().back(), 3);

  f.board().NextStep();
  EXPECT_TRUE(f.log().Contains("当前关卡完成所有步骤！！！"));
  EXPECT_EQ(f.board()._nStep, 11);
  EXPECT_EQ(f.StoredBlockCount(), 4);
}

// Row 3 of level 2 is the 3 × 4 Shelf at (0, 0): a Chest the player laid there goes back to the
// list, and a row already in place is not laid twice.
TEST(Steps, AStepSendsTheBlocksInItsWayBackToTheList) {
  BoardFixture f;
  f.DragFromList(5, {1, 1}, 3);
  ASSERT_EQ(f.StoredIDs(), (IDs{0, 1, 2, 5}));
  f.board().NextStep();
  f.runtime().Step();
  EXPECT_EQ(f.StoredIDs(), (IDs{0, 1, 2, 10}));
  EXPECT_TRUE(ListHoldsKind(f, 5));
  EXPECT_NE(f.ListButton(5), nullptr);

  // Points the counter back at row 0, whose block has been on the board since the start, so the
  // count must stay at 4.
  f.board()._nStep = 0;
  f.board().NextStep();
  EXPECT_EQ(f.StoredBlockCount(), 4);
}

TEST(Steps, OfTwoButtonsOfOneKindOnlyTheFirstGoes) {
  BoardFixture f;
  // Same kind as the first but a separate object, so the pointer comparison at the end can tell
  // which of the two is left.
  auto second = std::make_shared<ItemClass>();
  second->GlobalID = 10;
  f.list().startItemList->push_back(second);
  f.board().sortManager->AddToList();
  ASSERT_EQ(f.list().currentButtonList.size(), 9u);

  f.board().NextStep();
  f.runtime().Step();
  engine::GameObject* remaining = f.ListButton(10);
  ASSERT_NE(remaining, nullptr);
  EXPECT_EQ(RequireComponent<ItemButtonScript>(*remaining).item, second);
}

TEST(Steps, AMissingRowStopsTheStepWithoutTakingABlock) {
  // The file ends after row 2 while the counter asks for row 3. The row has to be looked up before
  // anything changes: no block in hand, none stored, counter still 3.
  BoardFixture f(boardtest::WithLevelFile(2, "0,1,1,0,0\n1,1,1,1,0\n2,1,1,2,0\n"));
  EXPECT_THROW(f.board().NextStep(), std::out_of_range);
  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_EQ(f.StoredBlockCount(), 3);
  EXPECT_EQ(f.board()._nStep, 3);
}

}  // namespace
