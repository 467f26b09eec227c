// Undo and redo in play, from the toolbar and the keys: free of charge, no tip given back and
// none paid for twice, and a board they fill completes the level.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Rules/Holdings.h"
#include "Script/GameManager.h"
#include "Script/Holdings/BlockMoves.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/UI/MainUI.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "support/game/LiveGame.h"

namespace {

using testsupport::LiveGame;

InvenGridManager& Board() { return *ItemButtonScript::invenManager(); }
rules::Holdings Holdings() { return Board().moves->Snapshot(); }

struct Play {
  Play() : live({1920, 1080}, R"({"CurrentLevel": 5, "LevelStar": 10})") {
    Click(live.game()._MainUI->_BtnPlay->gameObject());
  }
  void Click(const engine::GameObject& control) {
    live.Click(control);
    live.runtime().Step();
  }
  void Press(const char* name) {
    const engine::GameObject* control = engine::GameObject::Find(name);
    if (!control) throw std::logic_error(std::string("no ") + name + " on show");
    Click(*control);
  }
  void Keys(const char* chord) {
    live.runtime().Key(chord);
    live.runtime().Step();
  }
  int32_t stars() { return live.game()._nLevelStar; }
  int32_t reward() { return live.game()._nTip; }

  LiveGame live;
};

TEST(UndoInPlay, AnUndoneTipStaysPaidAndTheNextTipCostsOneStar) {
  Play p;
  const rules::Holdings start = Holdings();
  p.Press("ButtonTip");
  const rules::Holdings tipped = Holdings();
  ASSERT_NE(tipped, start);
  ASSERT_EQ(p.stars(), 9);
  ASSERT_EQ(p.reward(), 2);

  p.Press("ButtonUndo");
  EXPECT_EQ(Holdings(), start);  // the tip's block back in the list
  EXPECT_EQ(p.stars(), 9);
  EXPECT_EQ(p.reward(), 2);
  EXPECT_EQ(Board()._nCurrentTip, 1);
  p.Press("ButtonRedo");
  EXPECT_EQ(Holdings(), tipped);
  EXPECT_EQ(p.stars(), 9);  // a redo is no second purchase
  EXPECT_EQ(Board()._nCurrentTip, 1);

  p.Keys("Ctrl+Z");
  p.Press("ButtonTip");  // the second tip, not the first again
  EXPECT_EQ(Board()._nCurrentTip, 2);
  EXPECT_EQ(p.stars(), 8);
  EXPECT_EQ(Holdings().board.size(), 5u);  // the start blocks and the two tips' blocks
}

TEST(UndoInPlay, UndoingARetryBringsBackTheTipsItForgot) {
  Play p;
  p.Press("ButtonTip");
  const rules::Holdings tipped = Holdings();
  p.Press("ButtonRetry");
  ASSERT_EQ(Board()._nCurrentTip, 0);

  p.Keys("Ctrl+Z");
  EXPECT_EQ(Holdings(), tipped);
  EXPECT_EQ(Board()._nCurrentTip, 1);  // so the tip on the board is not bought again
  p.Keys("Ctrl+Y");
  EXPECT_EQ(Board()._nCurrentTip, 0);  // the retry again, as it was
  EXPECT_EQ(p.stars(), 9);
}

TEST(UndoInPlay, ARedoThatFillsTheBoardCompletesTheLevelAndScreensHoldTheKeys) {
  Play p;
  for (int tip = 0; tip < 8; ++tip) p.Press("ButtonTip");
  ASSERT_TRUE(p.live.game()._NextLevelUI) << "the eighth tip did not complete level 5";
  const rules::Holdings full = Holdings();
  p.Keys("Ctrl+Z");
  EXPECT_EQ(Holdings(), full) << "an undo under the level complete screen";

  p.live.game().CloseNextLevelUI();
  p.Keys("Ctrl+Z");
  ASSERT_NE(Holdings(), full);
  EXPECT_FALSE(p.live.game()._NextLevelUI);
  p.Keys("Ctrl+Y");
  EXPECT_EQ(Holdings(), full);
  EXPECT_TRUE(p.live.game()._NextLevelUI);
}

TEST(UndoInPlay, TheMenuHoldsTheKeys) {
  Play p;
  p.Press("ButtonTip");
  const rules::Holdings tipped = Holdings();
  p.Press("ButtonExit");
  p.Keys("Ctrl+Z");
  EXPECT_EQ(Holdings(), tipped);
}

}  // namespace
