// The board at level start: building the slots, reading the level file, laying out the first
// blocks, the win test, clearing, replay and next level.
#include <gtest/gtest.h>

#include <string>

#include "Scene/BoardStateDump.h"
#include "Rules/LevelRules.h"
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/InventoryGrid/SlotColorHighlights.h"
#include "Script/InventoryGrid/SlotScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/ItemObject/ItemScript.h"
#include "Script/Misc/ObjectPoolScript.h"
#include "Script/Misc/Require.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Text.h"
#include "support/game/BoardFixture.h"
#include "support/game/BoardTestSupport.h"

namespace {

using testsupport::BoardFixture;
using testsupport::BoardSceneOptions;

using boardtest::WithLevelFile;

// Every block object in the scene, pooled ones included.
std::vector<ItemScript*> AllBlocks() {
  std::vector<ItemScript*> blocks;
  const engine::Scene& scene = *engine::Scene::Active();
  for (int i = 0; i < scene.rootCount(); ++i) {
    // The argument true asks for inactive objects as well, without which blocks resting in the
    // pool could be missed.
    for (ItemScript* block : scene.GetRoot(i)->GetComponentsInChildren<ItemScript>(true)) blocks.push_back(block);
  }
  return blocks;
}

// The file holds more blocks than are laid out: 11 records are read at each of these levels, but
// the start places 10 at level 1 and 3 at the others. _nStep has to agree with the number of
// blocks really stored.
TEST(BoardStart, LevelOneLaysOutTenBlocksAndEveryOtherLevelThree) {
  for (const auto& [level, count] : {std::pair{1, 10}, std::pair{2, 3}, std::pair{17, 3}}) {
    SCOPED_TRACE("level " + std::to_string(level));
    BoardFixture f(testsupport::AtLevel(level));
    EXPECT_EQ(f.board()._nStep, count);
    EXPECT_EQ(f.StoredBlockCount(), count);
    EXPECT_EQ(f.board()._itemList.size(), 11u);
    EXPECT_EQ(f.board().checkState, 2);
    EXPECT_FALSE(ItemScript::selectedItem());
    EXPECT_EQ(f.log().Count("InitGrid !!!"), 1u);
  }
}

TEST(BoardStart, ARowBecomesARecordWithItsSizeAsLevelAndQualityAndCoversItsRectangle) {
  // The cells of a row are kind, width, height, anchor x and anchor y. So 7,2,3,4,0 is kind 7, 2
  // wide and 3 high, anchored at (4, 0). Width and height also land in the record's Level and
  // qualityInt, which is why those are expected to be 2 and 3.
  BoardFixture f(WithLevelFile(2, "7,2,3,4,0\n0,1,1,0,0\n1,1,1,7,7\n"));
  const ItemClass& record = *f.board()._itemList.at(0);
  EXPECT_EQ(record.GlobalID, 7);
  EXPECT_EQ(record.TypeName, "Book");
  EXPECT_EQ(record.Size, IntVector2(2, 3));
  EXPECT_EQ(record.Level, 2);
  EXPECT_EQ(record.qualityInt, 3);
  EXPECT_EQ(IntVector2(record._nSaveX, record._nSaveY), IntVector2(4, 0));

  // The Book covers x 4 to 5 and y 0 to 2, six slots. With the two 1 x 1 blocks at (0, 0) and (7,
  // 7), exactly eight slots may be occupied.
  const boardtest::SlotSet book = boardtest::Rectangle(4, 0, 2, 3);
  EXPECT_EQ(boardtest::Occupied(f), boardtest::Union(book, {{0, 0}, {7, 7}}));
  // A covered slot holds the anchor and size of the whole block, not its own offset within it, so
  // any of the six leads back to the full rectangle.
  for (const auto& [x, y] : book) {
    const SlotScript& slot = f.Slot({x, y});
    EXPECT_EQ(slot.storedItemStartPos, IntVector2(4, 0));
    EXPECT_EQ(slot.storedItemSize, IntVector2(2, 3));
    EXPECT_EQ(ItemScript::RecordOf(*slot.storedItemObject)->GlobalID, 7);
    EXPECT_TRUE(f.SlotHasColor({x, y}, SlotColorHighlights::Gray));
  }
  // Stored blocks hang from DropParent with their lower left corner on the anchor slot.
  const engine::GameObject& block = *f.Slot({4, 0}).storedItemObject;
  EXPECT_EQ(block.parent(), &f.dropParent());
  EXPECT_EQ(block.transform().pivot(), engine::Vector2(0, 0));
  EXPECT_EQ(block.transform().position(), f.board().slotGrid.at(4, 0)->transform().position());
}

struct LevelTextCase {
  const char* name;
  std::string rows;
  size_t records;
};

class LevelText : public testing::TestWithParam<LevelTextCase> {};

TEST_P(LevelText, ReadsRowsUpToTheFirstEmptyFirstCell) {
  BoardFixture f(WithLevelFile(2, GetParam().rows));
  EXPECT_EQ(f.board()._itemList.size(), GetParam().records);
  EXPECT_FALSE(f.log().ContainsAt(engine::LogLevel::Error, ""));
}

// The first three cases hold the same rows and differ just in their line endings. In the last, the
// row "," has an empty first cell and ends the level, so the well-formed row of kind 3 after it is
// not counted and the result is 3 records, not 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelText,
    testing::Values(LevelTextCase{"FinalLineFeed", "0,1,1,0,0\n1,1,1,1,0\n2,1,1,2,0\n", 3},
                    LevelTextCase{"NoFinalLineFeed", "0,1,1,0,0\n1,1,1,1,0\n2,1,1,2,0", 3},
                    LevelTextCase{"CarriageReturns", "0,1,1,0,0\r\n1,1,1,1,0\r\n2,1,1,2,0\r\n", 3},
                    LevelTextCase{"EmptyFirstCellEndsTheLevel", "0,1,1,0,0\n1,1,1,1,0\n2,1,1,2,0\n,\n3,1,2,5,5\n", 3}),
    [](const testing::TestParamInfo<LevelTextCase>& info) { return std::string(info.param.name); });

struct RefusedLevelCase {
  const char* name;
  int32_t level;
  std::string rows;    // empty: no file at all
  std::string reason;  // the logged error names the file, the line and the reason
};

class RefusedLevelFile : public testing::TestWithParam<RefusedLevelCase> {};

TEST_P(RefusedLevelFile, LaysOutNothingLogsWhyAndTheGameGoesOn) {
  const RefusedLevelCase& c = GetParam();
  // A case without rows starts at its level as it is, which for level 99 means there is no file to
  // read. The others put their rows in place of the level's file.
  BoardFixture f(c.rows.empty() ? testsupport::AtLevel(c.level) : WithLevelFile(c.level, c.rows));
  EXPECT_TRUE(f.board().levelRefused);
  EXPECT_TRUE(f.board()._itemList.empty());
  EXPECT_EQ(f.StoredBlockCount(), 0);
  EXPECT_TRUE(f.log().ContainsAt(engine::LogLevel::Error, c.reason)) << c.reason;
  EXPECT_FALSE(f.log().ContainsAt(engine::LogLevel::Error, "InvenGridManager.Start")) << "nothing throws";
  // Nothing is left half done: the hand is empty and every block object is back in its pool.
  EXPECT_FALSE(ItemScript::selectedItem());
  EXPECT_EQ(f.dragParent().childCount(), 0);
  // The broken cases have a good first row, so this also shows that no block from a good row stays
  // on the board or in the hand once a later row is refused.
  for (const ItemScript* block : AllBlocks()) {
    EXPECT_EQ(block->gameObject().parent(), &f.blockPool().gameObject()) << block->gameObject().Path();
  }
  // The rest of the game keeps running.
  f.runtime().Step(3);
  EXPECT_NE(f.list().currentButtonList.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    BrokenTable, RefusedLevelFile,
    testing::Values(
        RefusedLevelCase{"MissingFile", 99, "", "Level 99 cannot be played: 99.csv: does not exist"},
        RefusedLevelCase{"ShortRow", 2, "0,1,1,0,0\n1,1,1\n2,1,1,2,0\n", "2.csv: line 3: 3 cells, expected 5"},
        RefusedLevelCase{"NotANumber", 2, "0,1,1,0,0\n1,1,x,1,0\n2,1,1,2,0\n",
                         "2.csv: line 3: SizeY \"x\" is not a whole number"},
        RefusedLevelCase{"UnknownKind", 2, "0,1,1,0,0\n99,1,1,1,0\n2,1,1,2,0\n",
                         "2.csv: line 3: unknown kind 99: the catalogue has kinds 0 to 17"},
        // The last slot of the grid is (7, 7): a block there may be 1 x 1 and no larger.
        RefusedLevelCase{"OffTheBoard", 2, "0,1,1,0,0\n1,1,1,1,0\n2,2,2,7,7\n",
                         "2.csv: line 4: block of kind 2 (2x2 at 7,7) reaches outside the board"},
        RefusedLevelCase{"Overlap", 2, "0,2,2,0,0\n1,1,1,1,1\n2,1,1,2,0\n",
                         "2.csv: line 3: block of kind 1 (1x1 at 1,1) overlaps the block of kind 0 (2x2 at 0,0) on line 2"}),
    [](const testing::TestParamInfo<RefusedLevelCase>& info) { return std::string(info.param.name); });

TEST(BoardStart, AMissingLevelFileIsReportedByTheReader) {
  // The reader logs its own message for the absent file, apart from the board's error that the
  // level cannot be played.
  BoardFixture f(testsupport::AtLevel(99));
  EXPECT_TRUE(f.log().Contains("File does not exist."));
}

TEST(BoardStart, APartialLevelLaysOutTheRowsItHas) {
  // Two rows are fewer than the three blocks a start normally lays out. That is no reason to
  // refuse the level: _nStep stops at 2 and both blocks are stored.
  BoardFixture f(WithLevelFile(2, "0,2,2,0,0\n1,1,1,5,5\n"));
  EXPECT_FALSE(f.board().levelRefused);
  EXPECT_EQ(f.board()._nStep, 2);
  EXPECT_EQ(f.StoredIDs(), (std::vector<int32_t>{0, 1}));
  EXPECT_FALSE(f.log().ContainsAt(engine::LogLevel::Error, ""));
}

TEST(BoardStart, EveryBundledLevelIsReadWholeByTheGame) {
  // One board is reused for all the levels. The level number has to be set before InitGrid, which
  // reads the file for it, and the step count and slots of the previous level are cleared first so
  // that its blocks do not stand in the way of the new ones.
  BoardFixture f;
  for (int32_t level = 1; level <= rules::kLevelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    f.game()._nCurrentLevel = level;
    f.board()._nStep = 0;
    f.board().RemoveGridItems();
    f.board().SetStartGrid();
    f.board().InitGrid();
    EXPECT_FALSE(f.board().levelRefused);
    EXPECT_EQ(f.board()._itemList.size(), 11u);
    EXPECT_EQ(f.StoredBlockCount(), level == 1 ? 10 : 3);
  }
  EXPECT_FALSE(f.log().ContainsAt(engine::LogLevel::Warning, "csv"));
  EXPECT_FALSE(f.log().ContainsAt(engine::LogLevel::Error, ""));
}

TEST(BoardGrid, PanelAndSlotsFollowGridSizeSlotSizeAndPadding) {
  BoardSceneOptions options = WithLevelFile(2, "0,1,1,0,0\n1,1,1,1,0\n2,1,1,2,0\n");
  options.gridSize = {4, 3};
  options.slotSize = 50;
  BoardFixture f(options);
  const engine::GameObject& panel = f.board().gameObject();
  // Four slots of 50 plus 25 make the width 225, and three plus 25 make the height 175. The
  // scene's own panel follows the same sum: 8 x 100 + 25 = 825.
  EXPECT_EQ(panel.transform().size(), engine::Vector2(225, 175));

  const engine::GameObject& slot = *f.board().slotGrid.at(3, 2);
  EXPECT_EQ(slot.name, "slot[3,2]");
  EXPECT_EQ(slot.parent(), &panel);
  // Slots start 10 in from the panel's corner: 3 x 50 + 10 = 160 across and 2 x 50 + 10 = 110 up.
  EXPECT_EQ(slot.transform().localPosition(), engine::Vector3(160, 110, 0));
  EXPECT_EQ(slot.transform().size(), engine::Vector2(50, 50));
  const SlotScript& script = RequireComponent<SlotScript>(slot);
  EXPECT_EQ(script.gridPos, IntVector2(3, 2));
  EXPECT_EQ(script.text->text(), "3,2");
  EXPECT_EQ(f.board().gridSize, IntVector2(4, 3));
}

TEST(BoardGrid, TheScenesPanelIsEightByEightSlotsOfOneHundredWithBlocksDrawnAboveIt) {
  BoardFixture f;
  const engine::GameObject& panel = f.board().gameObject();
  EXPECT_EQ(panel.name, "InvenPanel");
  EXPECT_EQ(panel.tag, "InvenPanel");
  EXPECT_EQ(panel.transform().pivot(), engine::Vector2(0, 0));
  EXPECT_EQ(panel.transform().size(), engine::Vector2(825, 825));
  // 8 x 8 slots account for all 64 children, so stored blocks must not be parented to the panel.
  EXPECT_EQ(panel.childCount(), 64);
  // Stored blocks come after the slots, the held block after everything on the canvas, and
  // neither takes the pointer from the sectors beneath.
  EXPECT_EQ(f.dropParent().parent(), panel.parent());
  EXPECT_GT(f.dropParent().GetSiblingIndex(), panel.GetSiblingIndex());
  const engine::GameObject& canvas = *f.dragParent().parent();
  EXPECT_EQ(f.dragParent().GetSiblingIndex(), canvas.childCount() - 1);
  EXPECT_FALSE(RequireComponent<engine::CanvasGroup>(f.dragParent()).blocksRaycasts);
  // Slot (6, 0) is the anchor of level 2's first start block, so there is a stored object to ask.
  EXPECT_FALSE(RequireComponent<engine::CanvasGroup>(*f.Slot({6, 0}).storedItemObject).blocksRaycasts);
}

TEST(BoardWin, CheckWinIsTrueOnlyOnceEverySlotIsOccupiedAndTheStartItselfReportsNothing) {
  // Three 4 x 1 blocks stacked at y 0, 1 and 2 fill all 12 slots of the 4 x 3 grid.
  BoardSceneOptions options = WithLevelFile(2, "0,4,1,0,0\n1,4,1,0,1\n2,4,1,0,2\n");
  options.gridSize = {4, 3};
  BoardFixture f(options);
  EXPECT_TRUE(f.board().CheckWin());
  EXPECT_FALSE(f.game()._NextLevelUI);  // a full board at level start is not reported

  // Just the flag is cleared and the stored object stays, which shows that CheckWin goes by
  // isOccupied.
  f.Slot({3, 1}).isOccupied = false;
  EXPECT_FALSE(f.board().CheckWin());
}

TEST(BoardStore, TheLaterBlockOfACatalogueIDStaysInDicSave) {
  // The first two rows share kind 0. _DicSave has one entry per kind, so the block at (5, 5)
  // replaces the one at (0, 0), although both remain on the board.
  BoardFixture f(WithLevelFile(2, "0,1,1,0,0\n0,1,1,5,5\n2,1,1,2,0\n"));
  ASSERT_TRUE(f.board()._DicSave.contains(0));
  EXPECT_EQ(f.board()._DicSave.at(0).Get(), f.Slot({5, 5}).storedItemObject.Get());
}

TEST(BoardClear, RemoveGridItemsFreesEverySlotAndEmptiesDropParent) {
  BoardFixture f;
  // Some slots are painted red first, so the grey expected below shows that clearing resets the
  // colours too.
  f.board().ColorChangeLoop(SlotColorHighlights::Red, {2, 2}, {3, 3});
  f.board().RemoveGridItems();
  EXPECT_EQ(f.StoredBlockCount(), 0);
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 8; ++y) {
      const SlotScript& slot = f.Slot({x, y});
      EXPECT_FALSE(slot.isOccupied);
      EXPECT_FALSE(slot.storedItemObject);
      EXPECT_EQ(slot.storedItemSize, IntVector2::Zero());
      // (0, 0) is also a valid anchor, so a zero start position alone does not mean a slot is
      // free; isOccupied and the stored object tell that.
      EXPECT_EQ(slot.storedItemStartPos, IntVector2::Zero());
      EXPECT_TRUE(f.SlotHasColor({x, y}, SlotColorHighlights::Gray));
    }
  }
  // The blocks went back to the pool with their pivot at the centre again.
  EXPECT_EQ(f.blockPool().inactiveInstances.size(), 3u);
  EXPECT_EQ(f.blockPool().inactiveInstances.back()->transform().pivot(), engine::Vector2(0.5f, 0.5f));
}

TEST(BoardLevels, ReplayKeepsTheTipCountAndNextLevelClearsIt) {
  BoardFixture f;
  // The player's block makes four stored blocks beside the three of the start. Replay must take it
  // off again and put it back in the list, while the start blocks are laid out anew.
  f.HoldFromList(8);
  f.DropAt({3, 3}, 1);
  ASSERT_EQ(f.StoredBlockCount(), 4);

  // The tip count is set by hand to a value other than 0, so that keeping it on Replay and
  // clearing it on NextLevel can be told apart.
  f.board()._nCurrentTip = 2;
  f.board().Replay();
  f.runtime().Step();
  EXPECT_EQ(f.board()._nCurrentTip, 2);
  EXPECT_EQ(f.board()._nStep, 3);
  EXPECT_EQ(f.StoredBlockCount(), 3);
  EXPECT_EQ(f.list().currentButtonList.size(), 8u);  // the player's block is back in the list

  f.board().NextLevel();
  f.runtime().Step();
  EXPECT_EQ(f.board()._nCurrentTip, 0);
  EXPECT_EQ(f.game()._nCurrentLevel, 3);
  // The new level is written to the preferences as well as to the game, and the two must agree.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevel"), 3);
  EXPECT_EQ(f.board()._nStep, 3);
  EXPECT_EQ(f.StoredIDs(), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(f.Slot({6, 4}).storedItemStartPos, IntVector2(6, 4));  // level 3's first row
}

TEST(BoardDump, ShowsTheStartBlocksOfLevelTwoOnExactlyTheSlotsTheirRowsCover) {
  BoardFixture f;
  const nlohmann::json board = DumpBoard(f.board());
  EXPECT_EQ(board["size"], nlohmann::json::array({8, 8}));
  EXPECT_EQ(board["blocks"], nlohmann::json::parse(R"([
      {"id": 0, "size": [2, 6], "anchor": [6, 0]},
      {"id": 1, "size": [1, 3], "anchor": [0, 5]},
      {"id": 2, "size": [1, 1], "anchor": [0, 4]}])"));
  ASSERT_EQ(board["slots"].size(), 64u);
  for (const nlohmann::json& slot : board["slots"]) {
    const int x = slot["pos"][0], y = slot["pos"][1];
    // Kind 0 is 2 x 6 at (6, 0) and covers x 6 to 7, y 0 to 5; kind 1 is 1 x 3 at (0, 5) and
    // covers y 5 to 7; kind 2 has the single slot (0, 4). Together they take 12 + 3 + 1 = 16 of
    // the 64 slots.
    const bool byZero = x >= 6 && y <= 5;
    const bool byOne = x == 0 && y >= 5;
    const bool byTwo = x == 0 && y == 4;
    EXPECT_EQ(slot["occupied"], byZero || byOne || byTwo) << slot;
    // An empty slot must dump null and not 0, because 0 is a real kind.
    EXPECT_EQ(slot["occupant"], byZero ? nlohmann::json(0) : byOne ? nlohmann::json(1) : byTwo ? nlohmann::json(2) : nullptr);
  }
  EXPECT_EQ(board["slots"][0]["rect"], nlohmann::json::array({110.0, 110.0, 100.0, 100.0}));
  // An empty hand dumps null too; once a block is held, the dump gives its kind and size.
  EXPECT_EQ(DumpHand(), nullptr);
  f.HoldFromList(5);
  EXPECT_EQ(DumpHand(), nlohmann::json::parse(R"({"id": 5, "size": [2, 2]})"));
}

}  // namespace
