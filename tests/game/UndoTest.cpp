// The level's history in the editor: each kind of move undone and redone restores exactly the
// holdings around it, from the keyboard.
#include <gtest/gtest.h>

#include <string>

#include "Rules/Holdings.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/Holdings/HoldingsAudit.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemObject/ItemScript.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Toggle.h"
#include "support/game/GameDesignerScene.h"

namespace {

using testsupport::GameDesignerScene;

// Level 2 starts with a 2 × 6 Rock at (6, 0), a 1 × 3 Brick at (0, 5) and a 1 × 1 Boulder at (0, 4).
constexpr int32_t kChest = 5;   // 2 × 2
constexpr int32_t kDomino = 3;  // 1 × 2
constexpr IntVector2 kBrickSlot{0, 5};

BlockMoves& Moves(const GameDesignerScene& s) { return s.board.moves.Require(); }

void Editor(GameDesignerScene& s) { s.Widget<engine::Toggle>("ToggleEditor").SetIsOn(true); }

void Press(GameDesignerScene& s, const char* chord) {
  s.rt.Key(chord);
  s.rt.Step();
}

struct MoveCase {
  const char* name;
  void (*prepare)(GameDesignerScene&);  // before the history is looked at
  void (*act)(GameDesignerScene&);      // one action
};

void Nothing(GameDesignerScene&) {}

class UndoEachMove : public testing::TestWithParam<MoveCase> {};

TEST_P(UndoEachMove, RestoresTheHoldingsBeforeAndRedoTheHoldingsAfter) {
  GameDesignerScene s;
  GetParam().prepare(s);
  const rules::Holdings before = Moves(s).Snapshot();
  GetParam().act(s);
  ASSERT_FALSE(ItemScript::selectedItem());
  const rules::Holdings after = Moves(s).Snapshot();
  ASSERT_NE(after, before);

  Press(s, "Ctrl+Z");
  EXPECT_EQ(Moves(s).Snapshot(), before);
  EXPECT_TRUE(HoldingsAudit::Faults(Moves(s)).empty());
  Press(s, "Ctrl+Y");
  EXPECT_EQ(Moves(s).Snapshot(), after);
  EXPECT_TRUE(HoldingsAudit::Faults(Moves(s)).empty());
  Press(s, "Ctrl+Z");
  EXPECT_EQ(Moves(s).Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, UndoEachMove,
    testing::Values(
        MoveCase{"TakeFromTheListAndStore", Nothing, [](GameDesignerScene& s) { s.DragFromList(kChest, {3, 3}); }},
        MoveCase{"LiftAndStoreElsewhere", Editor,
                 [](GameDesignerScene& s) {
                   s.ClickSlot(kBrickSlot);
                   s.ClickSlot({3, 5});
                 }},
        MoveCase{"LiftAndReturnToTheList", Editor,
                 [](GameDesignerScene& s) {
                   s.ClickSlot(kBrickSlot);
                   s.rt.Click({20, 1060});  // off the board: into the list
                 }},
        MoveCase{"Swap",
                 [](GameDesignerScene& s) {
                   Editor(s);
                   s.ClickSlot(kBrickSlot);
                   s.ClickSlot({3, 5});  // the Brick over (3, 4)..(3, 6)
                 },
                 [](GameDesignerScene& s) {
                   s.DragFromList(kDomino, {3, 5});  // over the Brick alone: swapped
                   s.ClickSlot({1, 1});              // the Brick down again
                 }},
        MoveCase{"Clear", Nothing, [](GameDesignerScene& s) { s.Click("ButtonClearBoard"); }},
        MoveCase{"CreateIntoTheHandAndStore", Nothing,
                 [](GameDesignerScene& s) {
                   s.Widget<engine::Dropdown>("DropdownItemName").SetValue(kChest);
                   s.Click("ButtonCreate");
                   s.ClickSlot({2, 2});
                 }},
        MoveCase{"CreateIntoTheList", Nothing,
                 [](GameDesignerScene& s) {
                   s.Widget<engine::Toggle>("ToggleAddToList").SetIsOn(true);
                   s.Click("ButtonRandom");
                 }},
        MoveCase{"Presets", Nothing, [](GameDesignerScene& s) { s.Click("ButtonPresets"); }},
        MoveCase{"TrashTheHeldBlock", Editor,
                 [](GameDesignerScene& s) {
                   s.ClickSlot(kBrickSlot);
                   s.Click("ButtonTrash");
                 }},
        MoveCase{"TrashTheList", Nothing, [](GameDesignerScene& s) { s.Click("ButtonClearList"); }},
        MoveCase{"Step", Nothing, [](GameDesignerScene& s) { s.Click("ButtonStep"); }}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST(Undo, TheKeyboardUndoesAndRedoesAndAHeldBlockGoesBackFirst) {
  GameDesignerScene s;
  const rules::Holdings start = Moves(s).Snapshot();
  s.DragFromList(kChest, {3, 3});
  const rules::Holdings stored = Moves(s).Snapshot();

  s.rt.Key("Ctrl+Z");
  s.rt.Step();
  EXPECT_EQ(Moves(s).Snapshot(), start);
  s.rt.Key("Ctrl+Shift+Z");
  s.rt.Step();
  EXPECT_EQ(Moves(s).Snapshot(), stored);
  s.rt.Key("Ctrl+Z");
  s.rt.Step();
  s.rt.Key("Ctrl+Y");
  s.rt.Step();
  EXPECT_EQ(Moves(s).Snapshot(), stored);
  s.rt.Key("Z");  // without Ctrl: a key like any other
  s.rt.Step();
  EXPECT_EQ(Moves(s).Snapshot(), stored);

  // A block in hand is no action yet: undo puts it back, then undoes the store before it.
  Editor(s);
  s.ClickSlot(kBrickSlot);
  ASSERT_TRUE(ItemScript::selectedItem());
  s.rt.Key("Ctrl+Z");
  s.rt.Step();
  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_EQ(Moves(s).Snapshot(), start);
}

// One history per level: what was done before the level started again cannot be undone into it.
TEST(Undo, ANewLevelStartsANewHistory) {
  GameDesignerScene s;
  s.DragFromList(kChest, {3, 3});
  ASSERT_TRUE(Moves(s).CanUndo());
  s.grid().NextLevel();
  EXPECT_FALSE(Moves(s).CanUndo());
  const rules::Holdings level3 = Moves(s).Snapshot();
  Press(s, "Ctrl+Z");
  EXPECT_EQ(Moves(s).Snapshot(), level3);
}

}  // namespace
