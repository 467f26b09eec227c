// Placement under the pointer: the area test, the slot test and its colours, and what a release
// does with the held block.
#include <gtest/gtest.h>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Ui/CanvasGroup.h"
#include "support/game/BoardFixture.h"
#include "support/game/BoardTestSupport.h"

namespace {

using namespace boardtest;
using testsupport::BoardFixture;

constexpr int32_t kChest = 5;   // 2 × 2
constexpr int32_t kDomino = 3;  // 1 × 2
constexpr int32_t kRuler = 6;   // 1 × 4
constexpr int32_t kWaffle = 8;  // 3 × 3
constexpr int32_t kObstacleA = 0;

// Both conditions count: a block merely hidden, or one parented to the pool but still active, has
// not been given back properly.
bool InPool(const BoardFixture& f, const engine::GameObject& block) {
  return !block.activeSelf() && block.parent() == &f.blockPool().gameObject();
}

struct AreaCase {
  const char* name;
  // The inputs. In these cases the start is the slot less half the size, rounded down, and a shift
  // of -1 moves an even size one slot further along that axis.
  IntVector2 itemSize, slot, shift;
  // The expected results: totalOffset is the start before clipping and may be negative, while
  // checkStartPos and checkSize describe the part that lies on the grid.
  IntVector2 totalOffset, checkStartPos, checkSize;
  bool overEdge;
};

class AreaTest : public testing::TestWithParam<AreaCase> {};

TEST_P(AreaTest, PlacesTheRectangleAroundTheHighlightedSlotAndClipsItToTheGrid) {
  const AreaCase& c = GetParam();
  BoardFixture f(ObstacleBoard());
  InvenGridManager& board = f.board();
  board.highlightedSlot = board.slotGrid.at(c.slot.x, c.slot.y);
  SlotSectorScript::posOffset = c.shift;
  // Set directly in place of a pointer over a slot quarter. It is static, so every case writes it,
  // even when the shift is zero.
  board.CheckArea(c.itemSize);
  EXPECT_EQ(board.totalOffset, c.totalOffset);
  EXPECT_EQ(board.checkStartPos, c.checkStartPos);
  EXPECT_EQ(board.checkSize, c.checkSize);
  EXPECT_EQ(board.isOverEdge, c.overEdge);
}

// Two cases traced on the 8 × 8 grid: four wide at column 1 starts at 1 - 2 = -1, so it is cut to
// column 0 and width 3. At column 7 with shift -1 it starts at 7 - 2 + 1 = 6, which leaves columns
// 6 and 7, width 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, AreaTest,
    testing::Values(AreaCase{"OneByOneAtTheCorner", {1, 1}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1, 1}, false},
                    AreaCase{"TwoByTwoOverTheCorner", {2, 2}, {0, 0}, {0, 0}, {-1, -1}, {0, 0}, {1, 1}, true},
                    AreaCase{"FourWideFromColumnMinusOne", {4, 1}, {1, 4}, {0, 0}, {-1, 4}, {0, 4}, {3, 1}, true},
                    AreaCase{"FourWideFromColumnSix", {4, 1}, {7, 4}, {-1, 0}, {6, 4}, {6, 4}, {2, 1}, true},
                    AreaCase{"ThreeByTwoShiftedUp", {3, 2}, {5, 5}, {0, -1}, {4, 5}, {4, 5}, {3, 2}, false},
                    AreaCase{"ThreeByTwoUnshifted", {3, 2}, {5, 5}, {0, 0}, {4, 4}, {4, 4}, {3, 2}, false},
                    // Past both edges: the size from the left edge is the one kept.
                    AreaCase{"WiderThanTheGrid", {10, 1}, {3, 0}, {0, 0}, {-2, 0}, {0, 0}, {8, 1}, true}),
    [](const testing::TestParamInfo<AreaCase>& info) { return std::string(info.param.name); });

TEST(Area, WithoutAHighlightedSlotTheAreaCountsAsOverTheEdge) {
  BoardFixture f(ObstacleBoard());
  InvenGridManager& board = f.board();
  // A value unlike the 3 × 3 asked for next, to show that the early way out leaves the old size in
  // place.
  board.checkSize = {2, 2};
  board.CheckArea({3, 3});
  EXPECT_TRUE(board.isOverEdge);
  EXPECT_EQ(board.checkSize, IntVector2(2, 2));
  EXPECT_TRUE(f.log().ContainsAt(engine::LogLevel::Error, "CheckArea !!!"));
}

TEST(SlotTest, AFreeAreaTurnsGreenAndTheReleaseStoresTheBlockThere) {
  BoardFixture f(ObstacleBoard());
  engine::GameObject& button = *f.ListButton(kChest);
  // Fetched now, since the button is gone from the list once the block is stored.
  const ItemRef record = RequireComponent<ItemButtonScript>(button).item;
  engine::GameObject& block = f.HoldFromList(kChest);
  EXPECT_EQ(f.ButtonAlpha(button), 0.5f);

  // Over quarter 2, the upper right, a 2 × 2 block starts at the slot itself, so it covers (5, 5)
  // to (6, 6).
  f.MoveTo(f.SectorPoint({5, 5}, 2));
  EXPECT_EQ(f.board().checkState, 0);
  EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Green), Rectangle(5, 5, 2, 2));

  f.Release(f.SectorPoint({5, 5}, 2));
  EXPECT_FALSE(ItemScript::selectedItem);
  EXPECT_FALSE(f.board().highlightedSlot);
  EXPECT_EQ(block.parent(), &f.dropParent());
  EXPECT_EQ(RequireComponent<engine::CanvasGroup>(block).alpha(), 1);
  // The board's three blocks, 2 × 2 at (2, 2), 2 × 1 at (5, 2) and 1 × 1 at (7, 7), plus the new
  // one.
  EXPECT_EQ(Occupied(f), Union(Union(Rectangle(2, 2, 2, 2), Rectangle(5, 2, 2, 1)), Union(Rectangle(7, 7, 1, 1), Rectangle(5, 5, 2, 2))));
  // Every slot of a block records the block's start, so its far corner (6, 6) must also say (5,
  // 5).
  EXPECT_EQ(f.Slot({6, 6}).storedItemStartPos, IntVector2(5, 5));
  EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Blue), Rectangle(5, 5, 2, 2));
  // The button and its record leave the list.
  EXPECT_EQ(f.ListButton(kChest), nullptr);
  EXPECT_EQ(std::count(f.list().currentItemList->begin(), f.list().currentItemList->end(), record), 0);
  EXPECT_FALSE(f.board().selectedButton);
  EXPECT_TRUE(f.log().Contains("状态 = 0"));
}

TEST(SlotTest, OverlappingOneStoredBlockPaintsItYellowAndTheDropIsRefused) {
  BoardFixture f(ObstacleBoard());
  engine::GameObject& button = *f.ListButton(kWaffle);
  engine::GameObject& block = f.HoldFromList(kWaffle);

  f.MoveTo(f.SectorPoint({2, 4}, 1));  // 3 × 3 from (1, 3): the top row of A and free slots
  // State 1 means that exactly one stored block is in the way. In play such a drop is refused; the
  // swap belongs to the editor mode.
  EXPECT_EQ(f.board().checkState, 1);
  EXPECT_EQ(f.board().otherItemPos, IntVector2(2, 2));
  EXPECT_EQ(f.board().otherItemSize, IntVector2(2, 2));
  // Only A's lower row still shows yellow: its upper row, (2, 3) and (3, 3), lies under the held
  // block's area, where green wins.
  EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Yellow), Rectangle(2, 2, 2, 1));
  EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Green), Rectangle(1, 3, 3, 3));

  const SlotSet before = Occupied(f);
  f.Release(f.SectorPoint({2, 4}, 1));
  EXPECT_TRUE(InPool(f, block));
  EXPECT_FALSE(ItemScript::selectedItem);
  EXPECT_EQ(f.ButtonAlpha(button), 1);
  EXPECT_FALSE(f.board().selectedButton);
  EXPECT_EQ(Occupied(f), before);
  // The very same button stays in the list, only back at full opacity, so the block can be taken
  // again.
  EXPECT_EQ(f.ListButton(kWaffle), &button);
  // Back at rest: A's slots Blue2, the free ones Gray.
  EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Blue2), Rectangle(2, 2, 2, 2));
  EXPECT_TRUE(SlotsOfColor(f, SlotColorHighlights::Green).empty());
  EXPECT_TRUE(f.log().Contains("状态 = 1"));
}

TEST(SlotTest, TouchingTwoStoredBlocksOrAFreeSlotThatStillNamesOneIsRed) {
  BoardFixture f(ObstacleBoard());
  f.HoldFromList(kWaffle);
  // Covers columns 3 to 5 of rows 2 to 4, which takes in (3, 2) and (3, 3) of A and (5, 2) of B.
  f.MoveTo(f.SectorPoint({4, 3}, 1));  // 3 × 3 from (3, 2): part of A and part of B
  EXPECT_EQ(f.board().checkState, 2);
  EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Red), Rectangle(3, 2, 3, 3));

  // A free slot whose records still name a block is not trusted either.
  f.Slot({1, 6}).storedItemObject = f.Slot({7, 7}).storedItemObject;
  f.board().highlightedSlot = f.board().slotGrid.at(1, 6);
  // Must come before SlotCheck, which is given the size worked out here.
  f.board().CheckArea({1, 1});
  EXPECT_EQ(f.board().SlotCheck(f.board().checkSize), 2);
}

// The quarter under the pointer decides where an even size extends; odd sizes stay centred.
struct QuarterCase {
  const char* name;
  int32_t kind;
  bool turned;
  IntVector2 size;
  // The expected start before clipping. Quarters 1 and 2 are the upper left and right, 3 and 4 the
  // lower left and right.
  IntVector2 startByQuarter[4];  // quarters 1 to 4 of slot (5, 5)
};

class Quarters : public testing::TestWithParam<QuarterCase> {};

TEST_P(Quarters, EachQuarterOfTheSameSlotGivesItsOwnStart) {
  const QuarterCase& c = GetParam();
  BoardFixture f(ObstacleBoard());
  // Turned while still in the list, so that the block is taken in hand with its new size.
  if (c.turned) RequireComponent<ItemButtonScript>(*f.ListButton(c.kind)).RotateItem();
  f.HoldFromList(c.kind);
  ASSERT_EQ(ItemScript::selectedItemSize, c.size);
  for (int quarter = 1; quarter <= 4; ++quarter) {
    SCOPED_TRACE("quarter " + std::to_string(quarter));
    f.MoveTo(f.SectorPoint({5, 5}, quarter));
    const IntVector2 start = c.startByQuarter[quarter - 1];
    EXPECT_EQ(f.board().totalOffset, start);
    // Leaving the previous quarter put its area back at rest: only this one is green.
    EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Green), Rectangle(start.x, start.y, c.size.x, c.size.y));
  }
}

// The turned Domino is even only in width: the left quarters 1 and 3 start it at column 4, the
// right ones at column 5, and the row is 5 throughout. The Waffle is odd both ways and starts at 5
// - 1 = 4 from every quarter.
INSTANTIATE_TEST_SUITE_P(
    Cases, Quarters,
    testing::Values(QuarterCase{"TwoByTwo", kChest, false, {2, 2}, {{4, 5}, {5, 5}, {4, 4}, {5, 4}}},
                    QuarterCase{"TwoByOne", kDomino, true, {2, 1}, {{4, 5}, {5, 5}, {4, 5}, {5, 5}}},
                    QuarterCase{"ThreeByThree", kWaffle, false, {3, 3}, {{4, 4}, {4, 4}, {4, 4}, {4, 4}}}),
    [](const testing::TestParamInfo<QuarterCase>& info) { return std::string(info.param.name); });

// Give-backs: released outside the board before any slot was entered, or across its edge.
struct GiveBackCase {
  const char* name;
  bool fromBoard;  // the block was lifted off the board rather than taken from a button
  // True: released over the corner slot with the block hanging off the grid. False: released at a
  // point off the board.
  bool acrossTheEdge;
};

class GiveBack : public testing::TestWithParam<GiveBackCase> {};

TEST_P(GiveBack, TheBlockGoesBackOnceAndItsButtonOrRecordReturnsToTheList) {
  const GiveBackCase& c = GetParam();
  BoardFixture f(ObstacleBoard());
  engine::GameObject* button = c.fromBoard ? nullptr : f.ListButton(kChest);
  engine::GameObject& block = c.fromBoard ? f.HoldFromBoard({2, 2}) : f.HoldFromList(kChest);
  // Counted after the block was taken, so for a block lifted off the board the one extra button
  // below comes from giving it back.
  const size_t buttonsBefore = f.list().currentButtonList.size();

  // Quarter 3 of the corner slot starts a 2 × 2 block at (-1, -1), so only (0, 0) is on the grid
  // and can turn red.
  const engine::Vector2 releasePoint = c.acrossTheEdge ? f.SectorPoint({0, 0}, 3) : f.OutsidePoint();
  f.MoveTo(releasePoint);
  if (c.acrossTheEdge) {
    EXPECT_TRUE(f.SlotHasColor({0, 0}, SlotColorHighlights::Red));
  }
  f.Release(releasePoint);

  EXPECT_TRUE(InPool(f, block));
  // Exactly one entry: a block returned twice would later be handed to two takers.
  EXPECT_EQ(f.blockPool().inactiveInstances.size(), 1u);
  EXPECT_FALSE(ItemScript::selectedItem);
  EXPECT_FALSE(f.board().selectedButton);
  EXPECT_TRUE(f.SlotHasColor({0, 0}, SlotColorHighlights::Gray));
  if (c.fromBoard) {
    // Lifted off the board, the block is not lost: its record is back in the list.
    ASSERT_NE(f.ListButton(kObstacleA), nullptr);
    EXPECT_EQ(f.list().currentButtonList.size(), buttonsBefore + 1);
    EXPECT_TRUE(Occupied(f).count({2, 2}) == 0);
  } else {
    // A block from a button needs no new entry; its old button just becomes opaque again.
    EXPECT_EQ(f.ButtonAlpha(*button), 1);
    EXPECT_EQ(f.list().currentButtonList.size(), buttonsBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GiveBack,
                         testing::Values(GiveBackCase{"ButtonBlockOutside", false, false},
                                         GiveBackCase{"ButtonBlockAcrossTheEdge", false, true},
                                         GiveBackCase{"BoardBlockOutside", true, false},
                                         GiveBackCase{"BoardBlockAcrossTheEdge", true, true}),
                         [](const testing::TestParamInfo<GiveBackCase>& info) { return std::string(info.param.name); });

// A block from a button goes back to the pool when refused, but this one was lifted off the board
// and has no button waiting, so it stays held and its old slots stay free.
TEST(Release, ARefusedBlockFromTheBoardStaysInHand) {
  BoardFixture f(ObstacleBoard());
  engine::GameObject& lifted = f.HoldFromBoard({2, 2});
  // Covers (4, 1) to (5, 2) and meets B only at (5, 2), hence state 1.
  f.MoveTo(f.SectorPoint({5, 2}, 3));  // 2 × 2 from (4, 1) overlaps B
  ASSERT_EQ(f.board().checkState, 1);
  f.Release(f.SectorPoint({5, 2}, 3));
  EXPECT_EQ(ItemScript::selectedItem.Get(), &lifted);
  EXPECT_EQ(Occupied(f).count({2, 2}), 0u);
  EXPECT_FALSE(f.log().Contains("状态 = 1"));
}

TEST(Release, TheLastTestedAreaStaysHighlightedAfterThePointerLeavesTheBoard) {
  BoardFixture f(ObstacleBoard());
  engine::GameObject& block = f.HoldFromList(kChest);
  f.MoveTo(f.SectorPoint({5, 5}, 2));
  // Leaving the board wipes the green, yet the area last tested is remembered, and the release
  // outside still stores the block there.
  f.MoveTo(f.OutsidePoint());
  EXPECT_TRUE(SlotsOfColor(f, SlotColorHighlights::Green).empty());
  f.Release(f.OutsidePoint());
  EXPECT_EQ(block.parent(), &f.dropParent());
  EXPECT_EQ(f.Slot({5, 5}).storedItemObject.Get(), &block);
}

// The last test belongs to the block it was made for: a block taken later and let go off the
// board, after the pointer crossed the board empty-handed, goes back instead of onto that area.
TEST(Release, OutsideTheBoardANewBlockIsNotStoredOnTheAreaTestedForTheLastOne) {
  BoardFixture f(ObstacleBoard());
  engine::GameObject& first = f.HoldFromList(kChest);
  f.DropAt({5, 5}, 2);
  ASSERT_EQ(f.Slot({5, 5}).storedItemObject.Get(), &first);
  const SlotSet stored = Occupied(f);
  f.MoveTo(f.SectorPoint({4, 4}, 1));  // empty-handed over the board
  f.MoveTo(f.OutsidePoint());

  engine::GameObject& button = *f.ListButton(kRuler);
  engine::GameObject& second = f.HoldFromList(kRuler);
  f.Release(f.OutsidePoint());

  EXPECT_TRUE(InPool(f, second));
  EXPECT_EQ(f.ButtonAlpha(button), 1);
  // The three blocks of the board and the first Chest; the Ruler has not been added.
  EXPECT_EQ(f.StoredBlockCount(), 4);
  EXPECT_EQ(Occupied(f), stored);
  EXPECT_EQ(f.Slot({5, 5}).storedItemObject.Get(), &first);
}

TEST(Release, OverTheBoardsPaddingAfterHoveringASlotStoresToo) {
  BoardFixture f(ObstacleBoard());
  engine::GameObject& block = f.HoldFromList(kRuler);  // 1 × 4
  // From the lower left quarter, four slots high, the block starts at row 4 - 2 = 2 and covers (0,
  // 2) to (0, 5).
  f.MoveTo(f.SectorPoint({0, 4}, 3));
  // Still on the board but over no slot, so the release has to use the area tested at the last
  // slot.
  f.MoveTo(f.BoardEdgePoint());
  f.Release(f.BoardEdgePoint());
  EXPECT_EQ(f.Slot({0, 3}).storedItemObject.Get(), &block);
  EXPECT_EQ(f.Slot({0, 3}).storedItemStartPos, IntVector2(0, 2));
}

TEST(Release, WithNothingHeldChangesNothing) {
  BoardFixture f(ObstacleBoard());
  const SlotSet before = Occupied(f);
  f.DropAt({4, 4}, 1);
  EXPECT_EQ(Occupied(f), before);
  EXPECT_EQ(f.StoredBlockCount(), 3);
  // The line with the state is logged for a drop, so its absence shows that the release ended
  // before any placing.
  EXPECT_FALSE(f.log().ContainsAt(engine::LogLevel::Info, "状态 = "));
}

TEST(Release, OnAPhoneTheEndOfTheFirstTouchDropsAndMouseButtonsDoNot) {
  BoardFixture f(ObstacleBoard());
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  engine::GameObject& block = f.HoldFromList(kChest);
  const engine::Vector2 p = f.SectorPoint({5, 5}, 2);
  // Each phase is followed by a frame, so the game sees the touch begin, move and end one after
  // the other.
  f.runtime().Touch(engine::TouchPhase::Began, p);
  f.runtime().Step();
  f.runtime().Touch(engine::TouchPhase::Moved, p);
  f.runtime().Step();
  f.Release(p);  // a mouse button going up is not looked at on a phone
  EXPECT_EQ(ItemScript::selectedItem.Get(), &block);

  f.runtime().Touch(engine::TouchPhase::Ended, p);
  f.runtime().Step();
  EXPECT_FALSE(ItemScript::selectedItem);
  EXPECT_EQ(f.Slot({5, 5}).storedItemObject.Get(), &block);
}

TEST(PickUp, GetItemFreesTheSlotsButLeavesTheirColours) {
  BoardFixture f(ObstacleBoard());
  // Paints A's slots a known colour first, so the check below can tell that lifting did not
  // repaint them.
  f.board().ColorChangeLoop(SlotColorHighlights::Blue2, {2, 2}, {2, 2});
  f.MoveTo({1000, 480});  // off the board and the list
  // Slot (3, 3) is A's far corner, not its start: any slot of a block must lift the whole of it.
  engine::Ref<engine::GameObject> block = f.board().GetItem(f.board().slotGrid.at(3, 3));
  ASSERT_TRUE(block);
  for (const auto& [x, y] : Rectangle(2, 2, 2, 2)) {
    EXPECT_FALSE(f.Slot({x, y}).isOccupied);
    EXPECT_FALSE(f.Slot({x, y}).storedItemObject);
    EXPECT_TRUE(f.SlotHasColor({x, y}, SlotColorHighlights::Blue2));
  }
  EXPECT_EQ(block->transform().pivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_EQ(RequireComponent<engine::CanvasGroup>(*block).alpha(), 0.5f);
  // The lifted block jumps to the pointer, which was parked at this point above.
  EXPECT_EQ(block->transform().position(), engine::Vector3(1000, 480, 0));
  // A null slot gives an empty reference and no crash.
  EXPECT_FALSE(f.board().GetItem(nullptr));
}

TEST(PickUp, AClickedStoredBlockLeavesItsSlotsAndIsStoredWhereItIsDroppedNext) {
  BoardFixture f(ObstacleBoard());
  // Block objects take no pointer events in the game; this one is let through to reach its click.
  engine::GameObject& block = *f.Slot({2, 2}).storedItemObject;
  RequireComponent<engine::CanvasGroup>(block).blocksRaycasts = true;

  f.runtime().Click(f.SectorPoint({2, 2}, 4));
  ASSERT_EQ(ItemScript::selectedItem.Get(), &block);
  EXPECT_TRUE(f.log().Contains("OnPointerDown !!!"));
  EXPECT_TRUE(f.log().Contains("ItemScripts OnPointerUp"));
  // Lifting switches raycasts off again; otherwise the held block would catch the pointer in place
  // of the slots beneath it.
  EXPECT_FALSE(RequireComponent<engine::CanvasGroup>(block).blocksRaycasts);
  EXPECT_EQ(RequireComponent<engine::CanvasGroup>(block).alpha(), 0.5f);
  EXPECT_EQ(Occupied(f).count({2, 2}), 0u);

  // Over its old place it now fits.
  f.MoveTo(f.SectorPoint({2, 2}, 2));
  // State 0 is possible only because lifting emptied these slots; a block still recorded there
  // would count as in the way.
  EXPECT_EQ(f.board().checkState, 0);
  f.DropAt({5, 5}, 2);
  EXPECT_EQ(block.parent(), &f.dropParent());
  EXPECT_EQ(Occupied(f), Union(Union(Rectangle(5, 2, 2, 1), Rectangle(7, 7, 1, 1)), Rectangle(5, 5, 2, 2)));
  // The old slots must forget the block too, as a free slot that still names one tests as red.
  for (const auto& [x, y] : Rectangle(2, 2, 2, 2)) EXPECT_FALSE(f.Slot({x, y}).storedItemObject);
}

}  // namespace
