// The quarter sectors of a slot: the even-size shift and what hovering does with nothing held.
#include <gtest/gtest.h>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "support/game/BoardFixture.h"
#include "support/game/BoardTestSupport.h"

namespace {

using namespace boardtest;
using testsupport::BoardFixture;

// Tests the offset a slot's quarter gives to a held block, first as a table of plain calls and
// then by moving the pointer over a real board. Each case names the quarter, the held size, the
// offset beforehand and the offset expected after PosOffset. The held size and the offset are
// static, shared by all sectors, so a case sets them before the call and the fixture clears them
// afterwards. The hover tests read the effect from slot colours and the highlighted slot.
struct ShiftCase {
  const char* name;
  int32_t quadNum;
  IntVector2 heldSize;
  IntVector2 before;
  IntVector2 expected;
};

class Shift : public testing::TestWithParam<ShiftCase> {
 protected:
  // Static state outlives the sector object; without this reset the next test would start with
  // this case's held size or offset.
  void TearDown() override {
    ItemScript::ResetSelectedItem();
    SlotSectorScript::posOffset() = IntVector2::Zero();
  }
};

TEST_P(Shift, EvenSizesShiftTowardTheQuarterAndEverythingElseKeepsItsValue) {
  const ShiftCase& c = GetParam();
  SlotSectorScript sector;
  sector.QuadNum = c.quadNum;
  ItemScript::selectedItemSize() = c.heldSize;
  SlotSectorScript::posOffset() = c.before;
  sector.PosOffset();
  EXPECT_EQ(SlotSectorScript::posOffset(), c.expected);
}

// On an even axis a left quarter gives x 0 and a right one -1, an upper quarter y -1 and a lower
// one 0. Size {2, 3} in quarter 4 starts at {0, -1}: x is even and becomes -1, y is odd and stays
// -1 although a lower quarter would make it 0. Size {0, 0} counts as an empty hand, not as even.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shift,
    testing::Values(ShiftCase{"UpperLeftEven", 1, {2, 2}, {0, 0}, {0, -1}},
                    ShiftCase{"UpperRightEven", 2, {2, 2}, {0, 0}, {-1, -1}},
                    ShiftCase{"LowerLeftEven", 3, {2, 2}, {-1, -1}, {0, 0}},
                    ShiftCase{"LowerRightEven", 4, {2, 2}, {0, -1}, {-1, 0}},
                    ShiftCase{"OddSizesKeepTheShift", 2, {3, 3}, {0, -1}, {0, -1}},
                    ShiftCase{"EmptyHandKeepsTheShift", 2, {0, 0}, {0, -1}, {0, -1}},
                    ShiftCase{"OnlyTheEvenAxisMoves", 4, {2, 3}, {0, -1}, {-1, -1}},
                    ShiftCase{"QuarterZeroNeverShifts", 0, {2, 2}, {0, 0}, {0, 0}},
                    ShiftCase{"QuarterFiveNeverShifts", 5, {4, 4}, {-1, 0}, {-1, 0}}),
    [](const testing::TestParamInfo<ShiftCase>& info) { return std::string(info.param.name); });

TEST(Hover, WithNothingHeldAStoredBlockTurnsBlueUnderThePointerAndBlue2AfterIt) {
  BoardFixture f(ObstacleBoard());
  f.MoveTo(f.SectorPoint({3, 2}, 1));
  EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Blue), Rectangle(2, 2, 2, 2));
  // The highlighted slot is the one under the pointer, (3, 2), while the colour covers the whole
  // block from (2, 2).
  EXPECT_EQ(f.board().highlightedSlot.Get(), f.board().slotGrid.at(3, 2).Get());
  EXPECT_NE(SlotSectorScript::sectorScript().Get(), nullptr);

  f.MoveTo(f.OutsidePoint());
  EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Blue2), Rectangle(2, 2, 2, 2));
  EXPECT_FALSE(SlotSectorScript::sectorScript());
  EXPECT_EQ(SlotSectorScript::posOffset(), IntVector2::Zero());
  // The highlighted slot stays set; only a release clears it.
  EXPECT_EQ(f.board().highlightedSlot.Get(), f.board().slotGrid.at(3, 2).Get());
}

TEST(Hover, AFreeSlotWithNothingHeldKeepsItsColourButBecomesTheHighlightedSlot) {
  BoardFixture f(ObstacleBoard());
  f.MoveTo(f.SectorPoint({4, 5}, 3));
  // All 64 slots include those under the stored block: they stay gray until the pointer first
  // visits that block.
  EXPECT_EQ(SlotsOfColor(f, SlotColorHighlights::Gray).size(), 64u);
  EXPECT_EQ(f.board().highlightedSlot.Get(), f.board().slotGrid.at(4, 5).Get());
}

}  // namespace
