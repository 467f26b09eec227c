// The block object and the hand.
#include "Script/ItemObject/BlockPalette.h"
#include "Script/ItemObject/ItemScript.h"

#include <gtest/gtest.h>

#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/SortingLayer.h"
#include "support/game/BoardFixture.h"

namespace {

using testsupport::BoardFixture;

// Each call allocates a new record, so a test can change its Size or CategoryID without altering
// any other record made here.
ItemRef Record(int32_t id, IntVector2 size) {
  auto record = std::make_shared<ItemClass>();
  ItemClass::SetItemValues(*record, id, 1, 1, size.x, size.y, 0, 0);
  return record;
}

TEST(BlockObject, IsSizedInSlotsLessTheGapAndTintedByItsCategory) {
  BoardFixture f;
  engine::GameObject& block = f.blockPool().GetObject();
  ItemScript& script = RequireComponent<ItemScript>(block);
  EXPECT_EQ(script.slotSize, 100);

  script.SetItemObject(Record(7, {2, 3}));  // a Book, category 0
  // The gap of 5 comes off once per side, not once per slot: 2 * 100 - 5 = 195 wide and 3 * 100 -
  // 5 = 295 high.
  EXPECT_EQ(block.transform().size(), engine::Vector2(195, 295));
  const auto& picture = RequireComponent<engine::Image>(block);
  EXPECT_EQ(picture.color(), *BlockPalette::Category(0));
  EXPECT_EQ(picture.sprite(), script.item->Icon);
  // Two null sprites would also pass the comparison above, so this makes sure there is a picture
  // at all.
  ASSERT_TRUE(picture.sprite());

  script.SetItemObject(Record(4, {1, 1}));  // a Pencil, category 1
  EXPECT_EQ(block.transform().size(), engine::Vector2(95, 95));
  EXPECT_EQ(picture.color(), *BlockPalette::Category(1));

  // A category without a tint keeps the tint of the object's last use.
  ItemRef odd = Record(5, {2, 2});
  // Overrides the category after the record is built. The expected tint is the one left by the
  // Pencil, so this step has to follow it on the same object.
  odd->CategoryID = 5;
  script.SetItemObject(odd);
  EXPECT_EQ(picture.color(), *BlockPalette::Category(1));
}

TEST(Hand, HoldsACopyOfTheSizeAndFollowsThePointerUntilReset) {
  BoardFixture f;
  engine::GameObject& block = f.HoldFromList(7);
  EXPECT_EQ(block.parent(), &f.dragParent());
  EXPECT_EQ(block.transform().localScale(), engine::Vector3(1, 1, 1));
  EXPECT_TRUE(ItemScript::isDragging());
  EXPECT_EQ(ItemScript::selectedItemSize(), IntVector2(2, 3));
  // Turns the held block's record in place to 3 x 2; the hand still reports 2 x 3 because it took
  // its own copy.
  IntVector2::Swap(ItemScript::RecordOf(block)->Size);
  EXPECT_EQ(ItemScript::selectedItemSize(), IntVector2(2, 3));

  f.MoveTo({1000, 500});
  EXPECT_EQ(block.transform().position(), engine::Vector3(1000, 500, 0));

  ItemScript::ResetSelectedItem();
  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_EQ(ItemScript::selectedItemSize(), IntVector2::Zero());
  EXPECT_FALSE(ItemScript::isDragging());
  // Letting go leaves the block where it last was: the pointer moves on, the position stays at
  // 1000, 500.
  f.MoveTo({1050, 600});
  EXPECT_EQ(block.transform().position(), engine::Vector3(1000, 500, 0));
}

TEST(Hand, OnLevelOneTheTutorialBlockGetsADrawingLayerOfItsOwn) {
  for (const int32_t level : {1, 2}) {
    SCOPED_TRACE("level " + std::to_string(level));
    // Built anew for each level, since a block reused from the level 1 pass could still carry its
    // layer and fail the null check for level 2.
    BoardFixture f(testsupport::AtLevel(level));
    engine::GameObject& shelf = f.blockPool().GetObject();
    RequireComponent<ItemScript>(shelf).SetItemObject(Record(10, {3, 4}));
    ItemScript::SetSelectedItem(shelf);
    const auto* layer = shelf.GetComponent<engine::SortingLayer>();
    if (level == 1) {
      ASSERT_NE(layer, nullptr);
      EXPECT_TRUE(layer->overrideSorting());
      EXPECT_EQ(layer->sortingOrder(), 11);
    } else {
      EXPECT_EQ(layer, nullptr);
    }
  }
}

}  // namespace
