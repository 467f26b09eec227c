// The designer's preset, clear and trash buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotColorHighlights.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/AddPresetItemsScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Toggle.h"
#include "support/game/GameDesignerScene.h"

namespace {

using testsupport::GameDesignerScene;

// Drives the designer's preset, clear and trash buttons through a full scene and checks that four
// things stay in step: the list's records, its buttons, the blocks stored on the board and the
// block in hand. Presets add to the list, and each clear button empties its own side and leaves
// the other alone. What trashing a held block does depends on where it came from: one dragged from
// the list takes its record and button with it, one lifted from the board leaves the list
// untouched. Counts that a click should change or preserve are read before that click.
constexpr int32_t kPresetCount = 11;

// Counts by identity, since an ItemRef is a shared pointer: two records with equal fields are
// still different entries here.
int CountOf(const ItemList& list, const ItemRef& record) {
  return static_cast<int>(std::count(list.begin(), list.end(), record));
}

// Both halves are needed: an inactive block could still hang under the board, and a child of the
// pool could still be active.
bool InBlockPool(const GameDesignerScene& s, const engine::GameObject& block) {
  return !block.activeSelf() && block.parent() == &s.board.blockPool->gameObject();
}

constexpr int32_t kWaffle = 8;  // 3 × 3

// In the editor, a Waffle dragged onto a refused area (over the Boulder and the Brick of level 2)
// stays in hand, its button waiting in the list.
engine::GameObject& HoldWaffleFromList(GameDesignerScene& s) {
  s.Widget<engine::Toggle>("ToggleEditor").SetIsOn(true);
  s.DragFromList(kWaffle, {1, 5}, 4);
  // The button is returned because it outlives the drag: the caller can read its record or check
  // later that it went back to its pool.
  return s.grid().selectedButton.Require();
}

TEST(Presets, ElevenKindsAtTheirCatalogueSizesWithLevelsAndQualitiesInRange) {
  GameDesignerScene s;
  const ItemList& presets = *s.designer.presets->itemsToAdd;
  // Stops the test on a wrong size, as the loop below indexes the list up to 10 without a bounds
  // check.
  ASSERT_EQ(presets.size(), static_cast<size_t>(kPresetCount));
  for (int32_t id = 0; id < kPresetCount; ++id) {
    const ItemClass& record = *presets[id];
    // A preset's position in the list is also its kind, which is why presets[10] below means kind
    // 10.
    EXPECT_EQ(record.GlobalID, id);
    EXPECT_FALSE(record.TypeName.empty());
    EXPECT_NE(record.Size, IntVector2::Zero()) << "kind " << id;
    EXPECT_GE(record.Level, 0);
    EXPECT_LE(record.Level, 100);
    EXPECT_GE(record.qualityInt, 0);
    EXPECT_LE(record.qualityInt, 3);
  }
  EXPECT_EQ(presets[10]->Size, IntVector2(3, 4));
}

// Copies: one record shared by two blocks would turn both with one tap, and change a placed
// block's size under its slots.
TEST(Presets, EachClickAddsFreshCopiesOfTheElevenInSortOrder) {
  GameDesignerScene s;
  // The level brings its own loose blocks, so growth is measured from this count.
  const size_t before = s.ListIds().size();
  s.Click("ButtonPresets");
  // The second click matters: records shared between clicks would show up only now, as a count of
  // 2 for one record.
  s.Click("ButtonPresets");

  const ItemList& current = *s.listManager().currentItemList;
  EXPECT_EQ(current.size(), before + 2 * kPresetCount);
  for (const ItemRef& record : current) EXPECT_EQ(CountOf(current, record), 1);
  for (const ItemRef& preset : *s.designer.presets->itemsToAdd) {
    // The preset itself must stay out of the list, or turning a listed block would alter the
    // template for later clicks.
    EXPECT_EQ(CountOf(current, preset), 0);
    const auto sameKind = std::count_if(current.begin(), current.end(), [&](const ItemRef& r) {
      return r->GlobalID == preset->GlobalID && r->Level == preset->Level && r->qualityInt == preset->qualityInt;
    });
    // At least two, one per click; the level's own list may already hold a block of the same kind,
    // level and quality.
    EXPECT_GE(sameKind, 2) << "kind " << preset->GlobalID;
  }
  const std::vector<int32_t> ids = s.ListIds();
  // Equal neighbours pass is_sorted, which the repeated kinds of two clicks need.
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  EXPECT_EQ(s.ButtonIds(), ids);
}

TEST(Presets, ClearListEmptiesRecordsAndButtonsAndLeavesTheBoard) {
  GameDesignerScene s;
  const int stored = s.StoredBlockCount();
  s.Click("ButtonPresets");
  s.Click("ButtonClearList");
  EXPECT_TRUE(s.ListIds().empty());
  EXPECT_TRUE(s.listManager().currentButtonList.empty());
  EXPECT_EQ(s.StoredBlockCount(), stored);
}

// The held block goes back into the list first, and is cleared with the rest: no button is
// handed back to its pool twice.
TEST(Presets, ClearingTheListUnderAHeldBlockPutsItBackFirst) {
  GameDesignerScene s;
  engine::GameObject& button = HoldWaffleFromList(s);
  s.Click("ButtonClearList");
  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_FALSE(s.grid().selectedButton);
  EXPECT_TRUE(s.ListIds().empty());
  // The board keeps the three blocks it started with: the Waffle came from the list and was never
  // stored.
  EXPECT_EQ(s.StoredBlockCount(), 3);
  const auto& pool = *s.listManager().itemButtonPool;
  EXPECT_EQ(pool.inactiveInstances.size(), static_cast<size_t>(8));  // every button once
  EXPECT_FALSE(button.activeSelf());
}

TEST(Presets, ClearBoardFreesAndGreysEverySlotAndLeavesTheList) {
  GameDesignerScene s;
  const std::vector<int32_t> listed = s.ListIds();
  // Without a stored block to begin with, the checks for an empty board would prove nothing.
  ASSERT_GT(s.StoredBlockCount(), 0);
  s.Click("ButtonClearBoard");

  EXPECT_EQ(s.StoredBlockCount(), 0);
  for (int32_t x = 0; x < 8; ++x) {
    for (int32_t y = 0; y < 8; ++y) {
      const SlotScript& slot = s.Slot({x, y});
      EXPECT_FALSE(slot.isOccupied);
      EXPECT_FALSE(slot.storedItemObject);
      EXPECT_EQ(RequireComponent<engine::Image>(slot.gameObject()).color(), SlotColorHighlights::Gray.ToColor());
    }
  }
  // Blocks cleared from the board are not handed back to the list.
  EXPECT_EQ(s.ListIds(), listed);
}

TEST(Trash, ABlockFromTheListTakesItsButtonAndRecordWithIt) {
  GameDesignerScene s;
  // Copied out of the button before the trash click, so the record can still be looked up once the
  // button has gone back.
  const ItemRef record = RequireComponent<ItemButtonScript>(HoldWaffleFromList(s)).item;
  engine::GameObject& block = ItemScript::selectedItem().Require();
  // Taken with the Waffle already in hand; its button still counts here, hence the minus one
  // below.
  const size_t buttons = s.listManager().currentButtonList.size();
  s.Click("ButtonTrash");

  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_TRUE(InBlockPool(s, block));
  EXPECT_EQ(CountOf(*s.listManager().currentItemList, record), 0);
  EXPECT_EQ(s.listManager().currentButtonList.size(), buttons - 1);
  EXPECT_FALSE(s.grid().selectedButton);
}

TEST(Trash, ABlockLiftedFromTheBoardIsOnlyDiscarded) {
  GameDesignerScene s;
  s.Widget<engine::Toggle>("ToggleEditor").SetIsOn(true);
  const std::vector<int32_t> listed = s.ListIds();
  // Counted before the lift, so the Brick is included and the total must end one lower.
  const int stored = s.StoredBlockCount();
  s.ClickSlot({0, 5});  // level 2 lays a Brick over (0, 5)..(0, 7)
  ASSERT_TRUE(ItemScript::selectedItem());
  engine::GameObject& block = ItemScript::selectedItem().Require();
  s.Click("ButtonTrash");

  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_TRUE(InBlockPool(s, block));
  // Unlike a block dragged from the list, this one has no record or button there to remove, and
  // trashing it must not add any.
  EXPECT_EQ(s.ListIds(), listed);
  EXPECT_EQ(s.StoredBlockCount(), stored - 1);
  EXPECT_FALSE(s.Slot({0, 5}).isOccupied);
}

TEST(Trash, WithAnEmptyHandNothingHappens) {
  GameDesignerScene s;
  const std::vector<int32_t> listed = s.ListIds();
  s.Click("ButtonTrash");
  EXPECT_EQ(s.ListIds(), listed);
  EXPECT_EQ(s.StoredBlockCount(), 3);
}

}  // namespace
