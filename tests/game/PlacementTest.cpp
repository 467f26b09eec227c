// Placement under the pointer: the area test, the slot test and its colours, where the held
// block is drawn, and how a drag or a tap lift ends.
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
  SlotSectorScript::posOffset() = c.shift;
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
  const ItemRef record = RequireComponent<ItemButtonScript>(button).item;
  engine::GameObject& block = f.HoldFromList(kChest);
  EXPECT_EQ(f.ButtonAlpha(button), 0.5f);

  f.MoveTo(f.SectorPoint({5, 5}, 2));
  EXPECT_EQ(f.board().checkState, 0);
  EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Green), Rectangle(5, 5, 2, 2));

  f.Release(f.SectorPoint({5, 5}, 2));
  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_EQ(block.parent(), &f.dropParent());
  EXPECT_EQ(RequireComponent<engine::CanvasGroup>(block).alpha(), 1);
  EXPECT_EQ(Occupied(f), Union(Union(Rectangle(2, 2, 2, 2), Rectangle(5, 2, 2, 1)), Union(Rectangle(7, 7, 1, 1), Rectangle(5, 5, 2, 2))));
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
  EXPECT_EQ(f.board().checkState, 1);
  EXPECT_EQ(f.board().otherItemPos, IntVector2(2, 2));
  EXPECT_EQ(f.board().otherItemSize, IntVector2(2, 2));
  EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Yellow), Rectangle(2, 2, 2, 1));
  EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Green), Rectangle(1, 3, 3, 3));

  const SlotSet before = Occupied(f);
  f.Release(f.SectorPoint({2, 4}, 1));
  EXPECT_TRUE(InPool(f, block));
  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_EQ(f.ButtonAlpha(button), 1);
  EXPECT_FALSE(f.board().selectedButton);
  EXPECT_EQ(Occupied(f), before);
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
  if (c.turned) RequireComponent<ItemButtonScript>(*f.ListButton(c.kind)).RotateItem();
  f.HoldFromList(c.kind);
  ASSERT_EQ(ItemScript::selectedItemSize(), c.size);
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

// Where a drag ends. A block from the list goes back to the list wherever it does not fit (over
// the list, beside the board, over a refused area, off the window), and so does one let go off
// the board after it was lifted from it; over the board where it does not fit, a lifted block
// goes back where it lay. Escape, the secondary button and a lost focus put it back at once, and
// the release that follows stores nothing.
enum class Ending { FreeArea, OverOneBlock, OverTheEdge, OverTheList, BoardPadding, BesideTheBoard, OffTheWindow,
                    Escape, SecondaryButton, FocusLost };
enum class Outcome { Stored, InTheList, BackInPlace };

struct EndingCase {
  const char* name;
  bool fromBoard;
  Ending ending;
  Outcome outcome;
};

class Endings : public testing::TestWithParam<EndingCase> {};

constexpr IntVector2 kChestPlace{5, 5};  // where the lifted Chest lay: slot (5, 5), quarter 2
constexpr IntVector2 kFreePlace{1, 6};   // quarter 2 of slot (1, 6): a Chest fits at (1, 6)

engine::Vector2 EndPoint(const BoardFixture& f, Ending ending) {
  switch (ending) {
    case Ending::OverOneBlock: return f.SectorPoint({2, 4}, 3);  // (1, 3)..(2, 4): a corner of A
    case Ending::OverTheEdge: return f.SectorPoint({0, 0}, 3);
    case Ending::OverTheList: return f.list().currentButtonList.back()->transform().worldRect().center();
    case Ending::BoardPadding: return f.BoardEdgePoint();
    case Ending::BesideTheBoard: return f.OutsidePoint();
    case Ending::OffTheWindow: return {-40, 500};
    default: return f.SectorPoint(kFreePlace, 2);
  }
}

TEST_P(Endings, EndTheDragAsThePlayerExpects) {
  const EndingCase& c = GetParam();
  BoardFixture f(ObstacleBoard());
  if (c.fromBoard) f.DragFromList(kChest, kChestPlace, 2);
  const std::vector<int32_t> stored = f.StoredIDs();
  const ItemList listed = *f.list().currentItemList;
  engine::GameObject* button = f.ListButton(kChest);
  engine::GameObject& block = c.fromBoard ? f.HoldFromBoard(kChestPlace) : f.HoldFromList(kChest);

  const engine::Vector2 end = EndPoint(f, c.ending);
  f.MoveTo(f.SectorPoint({4, 1}, 1));  // over the board on the way
  f.MoveTo(end);
  if (c.ending == Ending::Escape) f.runtime().Key("Escape");
  if (c.ending == Ending::SecondaryButton) f.runtime().Press(end, 1);
  if (c.ending == Ending::FocusLost) f.runtime().LoseFocus();
  f.Release(end);

  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_FALSE(f.board().selectedButton);
  EXPECT_TRUE(SlotsOfColor(f, SlotColorHighlights::Green).empty());
  switch (c.outcome) {
    case Outcome::Stored:
      EXPECT_EQ(block.parent(), &f.dropParent());
      EXPECT_EQ(f.Slot(kFreePlace).storedItemObject.Get(), &block);
      EXPECT_EQ(f.ListButton(kChest), nullptr);
      break;
    case Outcome::BackInPlace:
      EXPECT_EQ(f.StoredIDs().size(), stored.size());
      EXPECT_EQ(f.Slot(kChestPlace).storedItemObject.Get(), &block);
      EXPECT_EQ(f.Slot(kChestPlace).storedItemStartPos, kChestPlace);
      EXPECT_EQ(*f.list().currentItemList, listed);
      break;
    case Outcome::InTheList:
      EXPECT_TRUE(InPool(f, block));
      EXPECT_EQ(f.StoredBlockCount(), 3);
      ASSERT_NE(f.ListButton(kChest), nullptr);
      EXPECT_EQ(f.ButtonAlpha(*f.ListButton(kChest)), 1);
      // At its sorted place, under the filters in force: here every kind in ID order.
      EXPECT_EQ(f.list().currentButtonList.size(), 8u);
      if (!c.fromBoard) {
        EXPECT_EQ(*f.list().currentItemList, listed);
        EXPECT_EQ(f.ListButton(kChest), button);
      }
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Endings,
    testing::Values(EndingCase{"ListToFreeArea", false, Ending::FreeArea, Outcome::Stored},
                    EndingCase{"ListOverOneBlock", false, Ending::OverOneBlock, Outcome::InTheList},
                    EndingCase{"ListOverTheEdge", false, Ending::OverTheEdge, Outcome::InTheList},
                    EndingCase{"ListOverTheList", false, Ending::OverTheList, Outcome::InTheList},
                    EndingCase{"ListOverTheBoardsPadding", false, Ending::BoardPadding, Outcome::InTheList},
                    EndingCase{"ListBesideTheBoard", false, Ending::BesideTheBoard, Outcome::InTheList},
                    EndingCase{"ListOffTheWindow", false, Ending::OffTheWindow, Outcome::InTheList},
                    EndingCase{"ListEscape", false, Ending::Escape, Outcome::InTheList},
                    EndingCase{"ListSecondaryButton", false, Ending::SecondaryButton, Outcome::InTheList},
                    EndingCase{"ListFocusLost", false, Ending::FocusLost, Outcome::InTheList},
                    EndingCase{"BoardToFreeArea", true, Ending::FreeArea, Outcome::Stored},
                    EndingCase{"BoardOverOneBlock", true, Ending::OverOneBlock, Outcome::BackInPlace},
                    EndingCase{"BoardOverTheEdge", true, Ending::OverTheEdge, Outcome::BackInPlace},
                    EndingCase{"BoardOverTheList", true, Ending::OverTheList, Outcome::InTheList},
                    EndingCase{"BoardOverTheBoardsPadding", true, Ending::BoardPadding, Outcome::InTheList},
                    EndingCase{"BoardBesideTheBoard", true, Ending::BesideTheBoard, Outcome::InTheList},
                    EndingCase{"BoardOffTheWindow", true, Ending::OffTheWindow, Outcome::InTheList},
                    EndingCase{"BoardEscape", true, Ending::Escape, Outcome::BackInPlace},
                    EndingCase{"BoardSecondaryButton", true, Ending::SecondaryButton, Outcome::BackInPlace},
                    EndingCase{"BoardFocusLost", true, Ending::FocusLost, Outcome::BackInPlace}),
    [](const testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// A tap lifts a placed block into the hand without putting it down again on its own release;
// the next press and release is its drop.
TEST(TapLift, TheNextPressAndReleaseIsTheDrop) {
  BoardFixture f(ObstacleBoard());
  f.DragFromList(kChest, kChestPlace, 2);
  engine::GameObject& chest = *f.Slot(kChestPlace).storedItemObject;

  f.Tap(f.SectorPoint(kChestPlace, 4));
  ASSERT_EQ(ItemScript::selectedItem().Get(), &chest);
  EXPECT_FALSE(f.Slot(kChestPlace).isOccupied);
  f.MoveTo(f.SectorPoint(kFreePlace, 2));
  f.runtime().Step(3);
  EXPECT_EQ(ItemScript::selectedItem().Get(), &chest) << "held until the next press and release";

  f.Tap(f.SectorPoint(kFreePlace, 2));
  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_EQ(f.Slot(kFreePlace).storedItemObject.Get(), &chest);

  // Over a placed block the drop gives it back to its slots; off the board, to the list.
  f.Tap(f.SectorPoint(kFreePlace, 4));
  f.Tap(f.SectorPoint({2, 2}, 4));
  EXPECT_EQ(f.Slot(kFreePlace).storedItemObject.Get(), &chest);
  f.Tap(f.SectorPoint(kFreePlace, 4));
  const engine::Vector2 overTheList = f.list().currentButtonList.front()->transform().worldRect().center();
  const IntVector2 firstListedSize = RequireComponent<ItemButtonScript>(*f.list().currentButtonList.front()).item->Size;
  f.Tap(overTheList);
  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_TRUE(InPool(f, chest));
  EXPECT_NE(f.ListButton(kChest), nullptr);
  EXPECT_EQ(RequireComponent<ItemButtonScript>(*f.list().currentButtonList.front()).item->Size, firstListedSize)
      << "the press that dropped the block did not turn the button under it";
}

// What a level lays at its start stays put in play (level 1's tutorial board included); a
// designer in the editor moves anything, and a block laid by a tip is the player's to move.
TEST(TapLift, StartBlocksStayInPlayAndMoveInTheEditor) {
  BoardFixture f(ObstacleBoard());
  engine::GameObject& obstacle = *f.Slot({2, 2}).storedItemObject;
  f.Tap(f.SectorPoint({2, 2}, 4));
  f.runtime().Drag(f.SectorPoint({3, 3}, 1), f.SectorPoint({5, 5}, 1));
  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_EQ(f.Slot({2, 2}).storedItemObject.Get(), &obstacle);

  f.board()._bIsEditorMode = true;
  f.Tap(f.SectorPoint({2, 2}, 4));
  EXPECT_EQ(ItemScript::selectedItem().Get(), &obstacle);
}

TEST(TapLift, ABlockLaidByATipIsThePlayersToMove) {
  BoardFixture f(testsupport::AtLevel(5));
  f.board().NextTip();  // lays row 3, the Shelf, at (2, 2)
  f.runtime().Step();
  engine::GameObject& shelf = *f.Slot({2, 2}).storedItemObject;
  ASSERT_EQ(ItemScript::RecordOf(shelf)->GlobalID, 10);
  f.Tap(f.SectorPoint({2, 2}, 4));
  EXPECT_EQ(ItemScript::selectedItem().Get(), &shelf);
  EXPECT_EQ(f.game()._nLevelStar, 99) << "nothing is refunded";
}

// The held block lies exactly over the slots it would be stored on, however the pointer sits in
// the quarter; off the board it is centred on the pointer.
TEST(HeldBlock, IsDrawnOverTheHighlightedSlots) {
  BoardFixture f(ObstacleBoard());
  engine::GameObject& block = f.HoldFromList(kWaffle);
  for (const engine::Vector2 nudge : {engine::Vector2(0, 0), engine::Vector2(-20, 18), engine::Vector2(22, -21)}) {
    f.MoveTo(f.SectorPoint({5, 5}, 2) + nudge);
    const engine::Rect drawn = block.transform().worldRect();
    const engine::Rect lowerLeft = f.board().slotGrid.at(4, 4)->transform().worldRect();
    const engine::Rect upperRight = f.board().slotGrid.at(6, 6)->transform().worldRect();
    EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Green), Rectangle(4, 4, 3, 3));
    EXPECT_FLOAT_EQ(drawn.x, lowerLeft.x);
    EXPECT_FLOAT_EQ(drawn.y, lowerLeft.y);
    EXPECT_NEAR(drawn.xMax(), upperRight.xMax(), 5);
    EXPECT_NEAR(drawn.yMax(), upperRight.yMax(), 5);
  }
  f.MoveTo(f.OutsidePoint());
  EXPECT_EQ(block.transform().worldRect().center(), f.OutsidePoint());
}

// A finger drags as the mouse does; a second finger cancels the drag.
TEST(TouchDrag, DropsOnTheBoardAndASecondFingerCancels) {
  BoardFixture f(ObstacleBoard());
  engine::HeadlessRuntime& rt = f.runtime();
  const engine::Vector2 from = f.ListButton(kChest)->transform().worldRect().center();
  const engine::Vector2 to = f.SectorPoint(kFreePlace, 2);
  rt.Touch(engine::TouchPhase::Began, from);
  rt.Step();
  for (int i = 1; i <= 6; ++i) {
    rt.Touch(engine::TouchPhase::Moved, from + (to - from) * (i / 6.0f));
    rt.Step();
  }
  rt.Touch(engine::TouchPhase::Ended, to);
  rt.Step();
  ASSERT_NE(f.Slot(kFreePlace).storedItemObject.Get(), nullptr);

  const engine::Vector2 ruler = f.ListButton(kRuler)->transform().worldRect().center();
  rt.Touch(engine::TouchPhase::Began, ruler);
  rt.Step();
  rt.Touch(engine::TouchPhase::Moved, f.SectorPoint({4, 1}, 1));
  rt.Step();
  ASSERT_TRUE(ItemScript::selectedItem());
  rt.Touch(engine::TouchPhase::Began, {400, 400}, 1);
  rt.Step();
  EXPECT_FALSE(ItemScript::selectedItem());
  rt.Touch(engine::TouchPhase::Ended, {400, 400}, 1);
  rt.Touch(engine::TouchPhase::Ended, f.SectorPoint({4, 1}, 1));
  rt.Step();
  EXPECT_EQ(f.StoredBlockCount(), 4);
  EXPECT_EQ(f.ButtonAlpha(*f.ListButton(kRuler)), 1);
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

}  // namespace
