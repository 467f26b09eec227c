// The level editor mode, driven through the designer panel and clicks on the board: storing,
// swapping and lifting blocks, and saving the board as a level file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotColorHighlights.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "engine/Localization.h"
#include "engine/StateDump.h"
#include "engine/Ui/Dropdown.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"
#include "support/game/GameDesignerScene.h"

namespace {

namespace fs = std::filesystem;
using testsupport::DesignerSceneOptions;
using testsupport::GameDesignerScene;

constexpr const char* kHeader = "ID,SizeX,SizeY,SaveX,SaveY\n";
constexpr int32_t kRock = 0;     // 1 × 1
constexpr int32_t kDomino = 3;   // 1 × 2
constexpr int32_t kBook = 7;     // 2 × 3
constexpr int32_t kWaffle = 8;   // 3 × 3
constexpr int32_t kCoin = 12;    // 1 × 1
constexpr int32_t kMirror = 16;  // 2 × 2, no piece of the item list
// Level 2 starts with a 2 × 6 Rock at (6, 0), a 1 × 3 Brick at (0, 5) and a 1 × 1 Boulder at (0, 4).
const IntVector2 kBrickSlot{0, 5};

bool SlotIs(const GameDesignerScene& s, IntVector2 pos, const Color32& color) {
  return RequireComponent<engine::Image>(s.Slot(pos).gameObject()).color() == color.ToColor();
}

const engine::GameObject* StoredAt(const GameDesignerScene& s, IntVector2 pos) {
  return s.Slot(pos).storedItemObject.Get();
}

void SwitchEditorOn(GameDesignerScene& s) {
  s.Click("ToggleEditor");
  ASSERT_TRUE(s.grid()._bIsEditorMode);
}

// Makes a block of `kind` with the creation tool and lays it with its lower left slot at `anchor`.
void Lay(GameDesignerScene& s, int32_t kind, IntVector2 anchor) {
  s.Widget<engine::Dropdown>("DropdownItemName").SetValue(kind);
  s.Click("ButtonCreate");
  const IntVector2 size = ItemScript::selectedItemSize();
  // Over a lower left quarter the block's lower left slot is the slot less half the size.
  s.ClickSlot({anchor.x + size.x / 2, anchor.y + size.y / 2}, 3);
  ASSERT_FALSE(ItemScript::selectedItem()) << "kind " << kind << " at " << anchor.x << "," << anchor.y;
  ASSERT_EQ(s.Slot(anchor).storedItemStartPos, anchor);
}

void EmptyBoardInEditor(GameDesignerScene& s) {
  SwitchEditorOn(s);
  s.Click("ButtonClearBoard");
}

bool Logged(const GameDesignerScene& s, std::string_view fragment) {
  for (const engine::LogLine& line : s.log.Lines()) {
    if (line.message.find(fragment) != std::string::npos) return true;
  }
  return false;
}

size_t FilesIn(const std::string& folder) {
  if (!fs::is_directory(folder)) return 0;
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// What the designer reads under the save button; the state dump shows the same.
std::string Report(const GameDesignerScene& s) {
  const std::string shown = s.Widget<engine::Text>("TextSaveReport").text();
  EXPECT_EQ(engine::StateDump::Build()["levelSave"], shown);
  return shown;
}

void Name(GameDesignerScene& s, const std::string& name) {
  auto& field = s.Widget<engine::InputField>("InputFieldSaveName");
  // As if the text came past the field's keyboard filter.
  field.contentType = engine::InputContentType::Standard;
  field.characterLimit = 0;
  field.SetText(name);
}

TEST(EditorSwitch, TheToggleSwitchesTheModeAndLogsIt) {
  GameDesignerScene s;
  EXPECT_FALSE(s.grid()._bIsEditorMode);
  s.Click("ToggleEditor");
  EXPECT_TRUE(s.grid()._bIsEditorMode);
  s.Click("ToggleEditor");
  EXPECT_FALSE(s.grid()._bIsEditorMode);
  EXPECT_TRUE(s.log.Contains("True"));
  EXPECT_TRUE(s.log.Contains("False"));
}

TEST(EditorClicks, AClickLiftsAStoredBlockAndTheNextStoresItOnFreeSlots) {
  GameDesignerScene s;
  SwitchEditorOn(s);
  const engine::GameObject* brick = StoredAt(s, kBrickSlot);
  s.ClickSlot(kBrickSlot, 4);
  ASSERT_EQ(ItemScript::selectedItem().Get(), brick);
  EXPECT_FALSE(s.Slot({0, 6}).isOccupied);
  EXPECT_TRUE(SlotIs(s, {0, 7}, SlotColorHighlights::Gray));

  s.ClickSlot({3, 5}, 4);  // 1 × 3 around (3, 5): (3, 4) to (3, 6)
  EXPECT_FALSE(ItemScript::selectedItem());
  for (int y = 4; y <= 6; ++y) {
    EXPECT_EQ(StoredAt(s, {3, y}), brick);
    EXPECT_TRUE(SlotIs(s, {3, y}, SlotColorHighlights::Blue));
  }
  EXPECT_EQ(ItemScript::RecordOf(*brick)->_nSaveX, 3);
  EXPECT_EQ(ItemScript::RecordOf(*brick)->_nSaveY, 4);
}

TEST(EditorClicks, AClickOverOneStoredBlockSwapsItWithTheHeldOne) {
  GameDesignerScene s;
  SwitchEditorOn(s);
  s.ClickSlot(kBrickSlot, 4);
  s.ClickSlot({3, 5}, 4);  // the Brick now covers (3, 4) to (3, 6)
  const engine::GameObject* brick = StoredAt(s, {3, 4});

  s.DragFromList(kDomino, {3, 5}, 4);  // the 1 × 2 Domino over (3, 4) and (3, 5): only the Brick is under it
  const engine::GameObject* domino = StoredAt(s, {3, 4});
  ASSERT_TRUE(domino);
  const ItemRef dominoRecord = ItemScript::RecordOf(*domino);
  EXPECT_EQ(dominoRecord->GlobalID, kDomino);
  EXPECT_EQ(StoredAt(s, {3, 5}), domino);
  EXPECT_FALSE(s.Slot({3, 6}).isOccupied);
  EXPECT_EQ(ItemScript::selectedItem().Get(), brick);
  // The Domino's button and record left the list.
  EXPECT_FALSE(s.grid().selectedButton);
  EXPECT_EQ(std::count(s.listManager().currentItemList->begin(), s.listManager().currentItemList->end(), dominoRecord),
            0);
  // The Brick is tested at once where it hangs: it would swap with the Domino.
  EXPECT_EQ(s.grid().checkState, 1);
  EXPECT_TRUE(SlotIs(s, {3, 4}, SlotColorHighlights::Green));
  EXPECT_TRUE(SlotIs(s, {3, 6}, SlotColorHighlights::Green));
}

// A drop on a refused area keeps the block in hand for another try, its button still waiting.
TEST(EditorClicks, ADropOnARedAreaKeepsTheBlockInHandUntilTheNextClick) {
  GameDesignerScene s;
  SwitchEditorOn(s);
  s.DragFromList(kWaffle, {1, 5}, 4);  // 3 × 3 from (0, 4): over the Boulder and the Brick
  ASSERT_EQ(s.grid().checkState, 2);
  ASSERT_TRUE(ItemScript::selectedItem());
  EXPECT_EQ(ItemScript::RecordOf(*ItemScript::selectedItem())->GlobalID, kWaffle);
  ASSERT_TRUE(s.grid().selectedButton);
  EXPECT_EQ(RequireComponent<ItemButtonScript>(*s.grid().selectedButton).item->GlobalID, kWaffle);
  EXPECT_FALSE(s.Slot({1, 5}).isOccupied);
  EXPECT_EQ(s.StoredBlockCount(), 3);

  s.ClickSlot({3, 3}, 4);  // 3 × 3 from (2, 2): free
  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_EQ(ItemScript::RecordOf(*StoredAt(s, {2, 2}))->GlobalID, kWaffle);
  EXPECT_FALSE(s.grid().selectedButton);
}

TEST(EditorClicks, ClicksOnTheDesignersButtonsLeaveTheBoardAlone) {
  GameDesignerScene s;
  SwitchEditorOn(s);
  s.MoveToSlot(kBrickSlot);  // hovered last before the pointer leaves for the panel
  s.Widget<engine::Dropdown>("DropdownItemName").SetValue(kCoin);
  s.Click("ButtonCreate");
  ASSERT_TRUE(ItemScript::selectedItem());
  EXPECT_EQ(ItemScript::RecordOf(*ItemScript::selectedItem())->GlobalID, kCoin);
  EXPECT_TRUE(s.Slot(kBrickSlot).isOccupied);
  EXPECT_EQ(s.StoredBlockCount(), 3);
}

TEST(DesignerPanel, TheStepButtonLaysTheLevelsNextBlock) {
  GameDesignerScene s;
  s.Click("ButtonStep");
  EXPECT_EQ(s.grid()._nStep, 4);
  EXPECT_EQ(s.StoredBlockCount(), 4);
}

// The drop that fills the board asks for the level complete screen in play, never in the editor.
struct FillingDropCase {
  const char* name;
  bool editor;
  bool asksForLevelComplete;
};

class FillingDropTest : public testing::TestWithParam<FillingDropCase> {};

TEST_P(FillingDropTest, TheLevelCompleteScreenIsAskedForOnlyInPlay) {
  DesignerSceneOptions options;
  options.level = 3;
  // Everything but slot (7, 7) is covered at the start.
  options.overlayFiles = {{"3.csv", std::string(kHeader) + "0,8,7,0,0\n1,6,1,0,7\n2,1,1,6,7\n"}};
  GameDesignerScene s(options);
  if (GetParam().editor) SwitchEditorOn(s);
  s.Widget<engine::Dropdown>("DropdownItemName").SetValue(kRock);
  s.Click("ButtonCreate");
  s.ClickSlot({7, 7}, 4);

  EXPECT_TRUE(s.grid().CheckWin());
  EXPECT_EQ(s.log.Contains("Screen template not found: UI/NextLevelUI"), GetParam().asksForLevelComplete);
}

INSTANTIATE_TEST_SUITE_P(Cases, FillingDropTest,
                         testing::Values(FillingDropCase{"Play", false, true}, FillingDropCase{"Editor", true, false}),
                         [](const testing::TestParamInfo<FillingDropCase>& info) { return std::string(info.param.name); });

TEST(SaveLevel, WritesTheBoardsBlocksByCatalogueIDThenRowThenColumnAndRestartsTheLevel) {
  GameDesignerScene s;
  EmptyBoardInEditor(s);
  Lay(s, kCoin, {5, 5});
  Lay(s, kDomino, {0, 0});
  Lay(s, kBook, {2, 2});
  Lay(s, kCoin, {6, 2});
  Name(s, "17");
  s.log.Clear();
  s.Click("ButtonSaveLevel");

  const std::string expected = std::string(kHeader) + "3,1,2,0,0\n7,2,3,2,2\n12,1,1,6,2\n12,1,1,5,5\n";
  EXPECT_EQ(s.data.Read("Resources/17.csv"), expected);
  EXPECT_EQ(s.Widget<engine::InputField>("InputFieldSaveName").text(), "18");
  EXPECT_TRUE(s.log.Contains("保存数据------------------- \n " + expected));
  // Level 2 again, from its start: its three first blocks, and the list rebuilt.
  EXPECT_EQ(s.grid()._nStep, 3);
  EXPECT_EQ(s.StoredBlockCount(), 3);
  EXPECT_EQ(StoredAt(s, {5, 5}), nullptr);
  EXPECT_EQ(s.ListIds().size(), static_cast<size_t>(8));
}

TEST(SaveLevel, BlocksThatLeftTheBoardAreNotSavedThoughTheBoardStillRemembersThem) {
  GameDesignerScene s;
  SwitchEditorOn(s);
  s.ClickSlot(kBrickSlot, 4);  // lifted, then thrown away
  s.Click("ButtonTrash");
  Name(s, "5");
  s.Click("ButtonSaveLevel");

  EXPECT_EQ(s.data.Read("Resources/5.csv"), std::string(kHeader) + "0,2,6,6,0\n2,1,1,0,4\n");
  EXPECT_EQ(s.grid()._DicSave.count(1), 1u);
}

TEST(SaveLevel, ASavedLevelIsPlayedAtOnceOnItsNumberAndThePoolsStillMakeNewObjects) {
  GameDesignerScene s;  // level 2's text is in the loader's cache since the level started
  EmptyBoardInEditor(s);
  Lay(s, kWaffle, {0, 0});
  Lay(s, kCoin, {4, 4});
  Lay(s, kDomino, {7, 0});
  Name(s, "2");
  s.Click("ButtonSaveLevel");

  ASSERT_TRUE(StoredAt(s, {0, 0}) && StoredAt(s, {4, 4}) && StoredAt(s, {7, 1}));
  EXPECT_EQ(ItemScript::RecordOf(*StoredAt(s, {0, 0}))->GlobalID, kWaffle);
  EXPECT_EQ(ItemScript::RecordOf(*StoredAt(s, {4, 4}))->GlobalID, kCoin);
  EXPECT_EQ(ItemScript::RecordOf(*StoredAt(s, {7, 1}))->GlobalID, kDomino);
  EXPECT_FALSE(s.Slot(kBrickSlot).isOccupied);
  // Copies beyond what the pools hold are made from the templates as before. The list holds the
  // start list less the Waffle and the Domino the saved level lays at its start.
  s.Click("ButtonPresets");
  s.Click("ButtonPresets");
  EXPECT_EQ(s.listManager().currentButtonList.size(), static_cast<size_t>(6 + 22));
  EXPECT_FALSE(s.log.ContainsAt(engine::LogLevel::Error, ""));
}

TEST(SaveLevel, ALeadingZeroNamesTheSameLevel) {
  GameDesignerScene s;
  Name(s, "017");
  s.Click("ButtonSaveLevel");
  EXPECT_TRUE(fs::exists(s.data.File("Resources/17.csv")));
  EXPECT_FALSE(fs::exists(s.data.File("Resources/017.csv")));
  EXPECT_EQ(s.Widget<engine::InputField>("InputFieldSaveName").text(), "18");
}

struct BadNameCase {
  const char* label;
  const char* name;
  const char* logged;
};

class BadLevelNameTest : public testing::TestWithParam<BadNameCase> {};

TEST_P(BadLevelNameTest, WritesNothingAndLeavesBoardAndFieldAsTheyWere) {
  GameDesignerScene s;
  SwitchEditorOn(s);
  s.ClickSlot(kBrickSlot, 4);
  s.ClickSlot({3, 5}, 4);  // the board differs from the level's start
  Name(s, GetParam().name);
  s.Click("ButtonSaveLevel");

  EXPECT_TRUE(Logged(s, GetParam().logged));
  EXPECT_EQ(Report(s), std::string(GetParam().name).empty() ? "Level not saved: type its number first"
                                                            : "Level not saved: the number must be from 1 to 3000");
  EXPECT_EQ(FilesIn(s.data.File("Resources")), 0u);
  EXPECT_FALSE(fs::exists(s.data.File("x.csv")));
  EXPECT_EQ(s.Widget<engine::InputField>("InputFieldSaveName").text(), GetParam().name);
  EXPECT_FALSE(Logged(s, "保存数据"));
  EXPECT_TRUE(s.Slot({3, 6}).isOccupied);
  EXPECT_FALSE(s.Slot(kBrickSlot).isOccupied);
}

INSTANTIATE_TEST_SUITE_P(
    Names, BadLevelNameTest,
    testing::Values(BadNameCase{"Empty", "", "文件名称为空！！！"},
                    BadNameCase{"ParentFolder", "../x", "is not a level number from 1 to 3000"},
                    BadNameCase{"TrailingLetter", "12a", "is not a level number"},
                    BadNameCase{"PlusSign", "+5", "is not a level number"},
                    BadNameCase{"MinusSign", "-3", "is not a level number"},
                    BadNameCase{"Zero", "0", "is not a level number"},
                    BadNameCase{"PastTheLastLevel", "3001", "is not a level number"},
                    BadNameCase{"Huge", "99999999999", "is not a level number"},
                    BadNameCase{"LeadingSpace", " 12", "is not a level number"},
                    BadNameCase{"TrailingSpace", "12 ", "is not a level number"},
                    BadNameCase{"Slash", "1/2", "is not a level number"},
                    BadNameCase{"Backslash", "1\\2", "is not a level number"}),
    [](const testing::TestParamInfo<BadNameCase>& info) { return std::string(info.param.label); });

TEST(SaveLevel, TheLastLevelNumberIsAccepted) {
  GameDesignerScene s;
  Name(s, "3000");
  s.Click("ButtonSaveLevel");
  EXPECT_TRUE(fs::exists(s.data.File("Resources/3000.csv")));
  EXPECT_EQ(s.Widget<engine::InputField>("InputFieldSaveName").text(), "3001");
}

// Where the file cannot be written: a log line, no file half-written, nothing reported as saved.
struct UnwritableCase {
  const char* label;
  void (*prepare)(const testsupport::TempDir& data);
};

class UnwritableFolderTest : public testing::TestWithParam<UnwritableCase> {};

TEST_P(UnwritableFolderTest, LogsTheFailureAndLeavesBoardAndFieldAlone) {
  GameDesignerScene s;
  GetParam().prepare(s.data);
  SwitchEditorOn(s);
  s.ClickSlot(kBrickSlot, 4);
  s.ClickSlot({3, 5}, 4);
  Name(s, "9");
  s.log.Clear();
  s.Click("ButtonSaveLevel");

  EXPECT_TRUE(s.log.ContainsAt(engine::LogLevel::Error, "Level not saved"));
  EXPECT_EQ(Report(s), "Level 9 not saved: the file could not be written");
  EXPECT_FALSE(fs::is_regular_file(s.data.File("Resources/9.csv")));
  for (const std::string& name : s.data.Entries("Resources")) EXPECT_EQ(name, "9.csv") << "left behind";
  EXPECT_EQ(s.Widget<engine::InputField>("InputFieldSaveName").text(), "9");
  EXPECT_FALSE(Logged(s, "保存数据"));
  EXPECT_TRUE(s.Slot({3, 6}).isOccupied);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnwritableFolderTest,
    testing::Values(
        // A file where the level folder should be: the folder cannot be made.
        UnwritableCase{"FolderIsAFile", [](const testsupport::TempDir& data) { data.Write("Resources", "x"); }},
        // A folder where the level file should be: it cannot be replaced.
        UnwritableCase{"TargetIsAFolder",
                       [](const testsupport::TempDir& data) { data.Write("Resources/9.csv/keep", "x"); }}),
    [](const testing::TestParamInfo<UnwritableCase>& info) { return std::string(info.param.label); });

TEST(SaveLevel, AnEmptyBoardIsNotSavedSoNoLevelIsEmptiedUnderItsNumber) {
  GameDesignerScene s;
  EmptyBoardInEditor(s);
  Name(s, "2");
  s.Click("ButtonSaveLevel");
  EXPECT_EQ(Report(s), "Level 2 not saved: the board is empty");
  EXPECT_EQ(FilesIn(s.data.File("Resources")), 0u);
  EXPECT_EQ(s.Widget<engine::InputField>("InputFieldSaveName").text(), "2");
  EXPECT_FALSE(Logged(s, "保存数据"));
}

// A saved board, checked as inlay-levels checks a level: what it covers, the first rule of the
// level form it breaks, or how many ways solve it.
struct SavedBoardCase {
  const char* label;
  int32_t level;  // its eight pieces laid by Step before the changes
  void (*change)(GameDesignerScene& s);
  const char* saveAs;
  const char* report;
};

class SavedBoardTest : public testing::TestWithParam<SavedBoardCase> {};

TEST_P(SavedBoardTest, TheNoteSaysWhatWasSavedAndWhatTheChecksFound) {
  const SavedBoardCase& c = GetParam();
  DesignerSceneOptions options;
  options.level = c.level;
  GameDesignerScene s(options);
  for (int step = 0; step < 8; ++step) s.Click("ButtonStep");
  SwitchEditorOn(s);
  if (c.change) c.change(s);
  Name(s, c.saveAs);
  s.Click("ButtonSaveLevel");
  EXPECT_TRUE(fs::exists(s.data.File(std::string("Resources/") + c.saveAs + ".csv")));
  EXPECT_EQ(Report(s), c.report);
  EXPECT_TRUE(Logged(s, c.report));
}

// Level 2 solved: the Boulder 1 × 1 at (0, 4), the Domino 2 × 1 at (1, 4), the Chest 2 × 2 at (1, 5).
void Remove(GameDesignerScene& s, IntVector2 slot) {
  s.ClickSlot(slot, 4);
  s.Click("ButtonTrash");
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SavedBoardTest,
    testing::Values(
        SavedBoardCase{"OneBlock", 2,
                       [](GameDesignerScene& s) {
                         s.Click("ButtonClearBoard");
                         Lay(s, kWaffle, {0, 0});
                       },
                       "41", "Saved level 41 — 55 slots are not covered: the level cannot be finished"},
        SavedBoardCase{"OneSlotFree", 2, [](GameDesignerScene& s) { Remove(s, {0, 4}); }, "41",
                       "Saved level 41 — 1 slot is not covered: the level cannot be finished"},
        SavedBoardCase{"ManyWays", 2, nullptr, "41", "Saved level 41: covers the board, at least 1000 ways to solve"},
        SavedBoardCase{"TwoWays", 30, nullptr, "41", "Saved level 41: covers the board, 2 ways to solve"},
        SavedBoardCase{"OneWay", 40, nullptr, "41", "Saved level 41: covers the board, 1 way to solve"},
        SavedBoardCase{"ExtraBlock", 2,
                       [](GameDesignerScene& s) {
                         Remove(s, {1, 4});
                         Lay(s, kCoin, {1, 4});
                         Lay(s, kCoin, {2, 4});
                       },
                       "41", "Saved level 41: covers the board, but it has 12 blocks where a level has 11"},
        SavedBoardCase{"NotAPiece", 2,
                       [](GameDesignerScene& s) {
                         Remove(s, {1, 5});
                         Lay(s, kMirror, {1, 5});
                       },
                       "41", "Saved level 41: covers the board, but the Mirror is not one of the 8 pieces"},
        SavedBoardCase{"Tutorial", 2, nullptr, "1",
                       "Saved level 1: covers the board, but level 1 needs the turned Shelf last, at slot (4, 5)"}),
    [](const testing::TestParamInfo<SavedBoardCase>& info) { return std::string(info.param.label); });

TEST(SaveLevel, TheNoteFollowsTheLanguage) {
  GameDesignerScene s;
  Name(s, "41");
  s.Click("ButtonSaveLevel");
  ASSERT_EQ(Report(s), "Saved level 41 — 48 slots are not covered: the level cannot be finished");
  engine::LocalizationSettings::SelectLocaleAt(6);  // German
  s.rt.Step();
  EXPECT_EQ(Report(s), "Level 41 gespeichert — 48 Felder sind nicht bedeckt: Das Level kann nicht abgeschlossen werden");
}

}  // namespace
