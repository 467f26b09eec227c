// The dead-end notice in play: shown exactly when the solver finds no way to fill the board
// with the blocks left, gone as soon as the position changes, and its buttons undo and tip.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Rules/Solver.h"
#include "Script/GameManager.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "Script/UI/DeadEndNoticeUI.h"
#include "engine/GameObject.h"
#include "engine/StateDump.h"
#include "support/game/DeadEndMoves.h"
#include "support/game/LiveGame.h"

namespace {

using testsupport::LiveGame;

InvenGridManager& Board() { return ItemButtonScript::invenManager().Require(); }

DeadEndNoticeUI& Notice() {
  return *engine::GameObject::Find("Canvas")->FindChild("BoardArea/DeadEndNoticeUI")->GetComponent<DeadEndNoticeUI>();
}

const engine::GameObject& NoticeChild(const char* name) {
  return *engine::GameObject::Find("Canvas")->FindChild(std::string("BoardArea/DeadEndNoticeUI/DeadEndNotice/") + name);
}

void Play(LiveGame& live) { live.Click(*engine::GameObject::Find("Canvas")->FindChild("MainUI/ButtonPlay")); }

// A block of the list laid where one way to finish the level puts it, when it lies turned that
// way in the list; false when none does.
bool LayOnAWayOn() {
  const ItemList& listed = *Board().listManager->currentItemList;
  const auto way = rules::Solver(rules::BoardShape({8, 8}), testsupport::ListedSizes()).FindOne(testsupport::FreeSlots());
  if (!way) return false;
  for (const rules::Placement& placement : *way) {
    const ItemRef& record = listed.at(placement.piece);
    if (record->Size == placement.size) return testsupport::StoreFromList(record->GlobalID, placement.anchor);
  }
  return false;
}

// Random levels, and moves that go on along a way, lay a block at random or undo: after every
// move, once the search has decided, the notice shows exactly when the solver finds no way on.
// The search runs in slices of a few tries, so it spans many frames.
TEST(DeadEndNotice, ShowsExactlyWhenTheSolverFindsNoWayOverRandomPositions) {
  std::mt19937 random(5);
  int deadEnds = 0, waysLeft = 0;
  for (int game = 0; game < 10; ++game) {
    const int32_t level = 2 + static_cast<int32_t>(random() % 39);
    LiveGame live({1920, 1080}, "{\"CurrentLevel\": " + std::to_string(level) + "}");
    Play(live);
    Notice().placementsPerFrame = 1 + random() % 200;
    for (int move = 0; move < 10; ++move) {
      const auto& buttons = Board().listManager->currentButtonList;
      if (buttons.empty() || LiveGame::game()._NextLevelUI) break;
      const uint32_t choice = random() % 3;
      if (choice == 0) {
        if (!Board().moves->CanUndo()) continue;
        Board().moves->Undo();
      } else if (choice == 1) {
        if (!LayOnAWayOn()) continue;
      } else {
        const int32_t kind = buttons[random() % buttons.size()]->GetComponent<ItemButtonScript>()->item->GlobalID;
        if (!testsupport::StoreFromList(kind, {static_cast<int32_t>(random() % 8), static_cast<int32_t>(random() % 8)})) continue;
      }
      if (LiveGame::game()._NextLevelUI) break;
      const bool dead = !testsupport::CanStillBeFilled();
      live.runtime().Step();
      for (int frame = 0; frame < 10000 && Notice().Searching(); ++frame) live.runtime().Step();
      live.runtime().Step();
      ASSERT_EQ(Notice().Shown(), dead) << "level " << level << " move " << move;
      ++(dead ? deadEnds : waysLeft);
    }
  }
  EXPECT_GT(deadEnds, 10);
  EXPECT_GT(waysLeft, 10);
}

TEST(DeadEndNotice, UndoLeavesTheDeadEndAndTheNoticeGoesWithIt) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 2})");
  Play(live);
  testsupport::StoreDominoIntoADeadEnd();
  live.runtime().Step(2);
  ASSERT_TRUE(Notice().Shown());
  const nlohmann::json dump = engine::StateDump::Build()["deadEndNotice"];
  EXPECT_EQ(dump["text"], "The blocks left can no longer fill the board.");
  EXPECT_EQ(dump["buttons"], (nlohmann::json{"ButtonDeadEndUndo", "ButtonDeadEndTip"}));

  live.Click(NoticeChild("ButtonDeadEndUndo"));
  live.runtime().Step(2);
  EXPECT_FALSE(Notice().Shown());
  EXPECT_TRUE(testsupport::CanStillBeFilled());
  EXPECT_FALSE(Board().moves->CanUndo());
}

TEST(DeadEndNotice, TipLaysTheSolutionsBlocksAndIsPaidLikeTheToolbarsTip) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 2, "LevelStar": 10})");
  Play(live);
  testsupport::StoreDominoIntoADeadEnd();
  live.runtime().Step(2);
  ASSERT_TRUE(Notice().Shown());

  live.Click(NoticeChild("ButtonDeadEndTip"));
  live.runtime().Step(2);
  EXPECT_FALSE(Notice().Shown());
  EXPECT_TRUE(testsupport::CanStillBeFilled());
  EXPECT_EQ(Board()._nCurrentTip, 1);
  EXPECT_EQ(LiveGame::game()._nLevelStar, 9);
  EXPECT_EQ(LiveGame::game()._nTip, 2);
}

TEST(DeadEndNotice, StaysAwayInTheMenu) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 2})");
  Play(live);
  testsupport::StoreDominoIntoADeadEnd();
  live.runtime().Step(2);
  ASSERT_TRUE(Notice().Shown());
  LiveGame::game().ExitGameToMainUI();
  live.runtime().Step(2);
  EXPECT_FALSE(Notice().Shown());
  EXPECT_EQ(engine::StateDump::Build()["deadEndNotice"]["visible"], false);
}

}  // namespace
