// The message box on the real template: what each type shows, one box at a time, and the
// all-levels-done box taking the player back to the menu.
#include <gtest/gtest.h>

#include <string>

#include "Script/GameManager.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/MsgBoxUI.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::LiveGame;

namespace {

// Follows the game's reference anew on each call, so a box must be open. Once one may have closed,
// test _MsgBoxUI itself.
MsgBoxUI& Box() { return *LiveGame::game()._MsgBoxUI; }
bool Shown(const engine::GameObject& object) { return object.activeSelf(); }

TEST(MessageBoxTest, EachTypeShowsItsTitleAndParts) {
  struct Case {
    int type;
    std::string title;
    std::string body;  // empty: the body is hidden
    bool rules;
    bool advert;
  };
  const Case cases[] = {
      {0, "Out of stars", "", false, true},
      {1, "游戏消耗奖励规则", "", true, false},
      {2, "感谢你玩我的游戏", "你已经完成所有关卡", false, false},
      {3, "正式版推出更多关卡", "请期待正式版本", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Each type needs its own game, because a box that is already open keeps its type when another
    // is asked for.
    LiveGame live;
    LiveGame::game().OpenMsgBoxUI(c.type);
    live.runtime().Step();
    EXPECT_EQ(Box()._TextTitle->text(), c.title);
    // The body is expected to be visible exactly when the case gives a text; what a hidden body
    // holds is left unchecked.
    EXPECT_EQ(Shown(Box()._TextContext->gameObject()), !c.body.empty());
    if (!c.body.empty()) {
      EXPECT_EQ(Box()._TextContext->text(), c.body);
    }
    EXPECT_EQ(Shown(*Box()._ObjInfo), c.rules);
    EXPECT_EQ(Shown(Box()._BtnAd->gameObject()), c.advert);
  }
}

TEST(MessageBoxTest, RulesFromTheInfoButtonStayWhileAnotherBoxIsAskedFor) {
  LiveGame live;
  live.Click(CanvasChild("MainUI/Right/ButtonInfo"));
  ASSERT_TRUE(LiveGame::game()._MsgBoxUI);
  LiveGame::game().OpenMsgBoxUI(0);
  live.runtime().Step();
  EXPECT_EQ(Box()._nType, 1);
  EXPECT_EQ(Box()._TextTitle->text(), "游戏消耗奖励规则");
  // Counts boxes under the canvas as well, since a second one lying over the first would not show
  // in the game's single reference.
  EXPECT_EQ(LiveGame::game()._Canvas->GetComponentsInChildren<MsgBoxUI>().size(), 1u);

  live.Click(Box()._BtnButtonClose->gameObject());
  EXPECT_FALSE(LiveGame::game()._MsgBoxUI);
  EXPECT_TRUE(LiveGame::game()._MainUI->gameObject().activeSelf());
}

TEST(MessageBoxTest, ClosingTheAllLevelsDoneBoxReturnsToTheMenu) {
  // 3000 is the last level, so Play brings up box type 2 at once.
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 3000})");
  live.Click(CanvasChild("MainUI/ButtonPlay"));
  ASSERT_TRUE(LiveGame::game()._MsgBoxUI);
  EXPECT_EQ(Box()._nType, 2);
  // Without this, the check that the menu is active could pass even if closing the box did nothing
  // to show it.
  LiveGame::game()._MainUI->gameObject().SetActive(false);  // what the return has to undo
  live.runtime().Step();

  live.Click(Box()._BtnButtonClose->gameObject());
  // Gives the closed box a frame to leave the object tree before the canvas is searched for it.
  live.runtime().Step();
  EXPECT_FALSE(LiveGame::game()._MsgBoxUI);
  EXPECT_TRUE(LiveGame::game()._MainUI->gameObject().activeSelf());
  EXPECT_EQ(LiveGame::game()._MainUI->_TextLevel->text(), "3000/3000");
  EXPECT_FALSE(LiveGame::game()._GameToolUI);
  EXPECT_TRUE(LiveGame::game()._Canvas->GetComponentsInChildren<MsgBoxUI>().empty());
}

TEST(MessageBoxTest, AdvertButtonOnlyLogs) {
  LiveGame live;
  LiveGame::game().OpenMsgBoxUI(0);
  live.runtime().Step();
  live.Click(Box()._BtnAd->gameObject());
  EXPECT_EQ(live.log().Count("增加星星 播发广告 ！！！"), 1u);
  EXPECT_EQ(LiveGame::game()._nLevelStar, 99);
  // The press neither closes the box nor pays out: the stars are still 99 and the box is open.
  EXPECT_TRUE(LiveGame::game()._MsgBoxUI);
}

}  // namespace
