// The message box on the real template: what each type shows in the player's language, one box
// at a time, the all-levels-done box taking the player back to the menu, and the way to stars.
#include <gtest/gtest.h>

#include <string>

#include "Script/GameManager.h"
#include "Script/UI/GetStarsUI.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/MsgBoxUI.h"
#include "engine/Localization.h"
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

// Whether `text` holds a CJK ideograph (UTF-8 lead bytes of U+4E00 to U+9FFF).
bool HasHan(const std::string& text) {
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xE4 && lead <= 0xE9) return true;
  }
  return false;
}

constexpr int kRussian = 9;  // position among the available locales

TEST(MessageBoxTest, EachTypeShowsItsTitleAndParts) {
  struct Case {
    int type;
    std::string title;
    std::string body;  // empty: the body is hidden
    bool rules;
    bool advert;
  };
  const Case cases[] = {
      {0, "Out of stars", "Finish levels and collect the daily reward to earn more stars.", false, true},
      {1, "How stars work", "", true, false},
      {2, "Thank you for playing!", "You have completed all levels.", false, false},
      {3, "More levels in the full version", "Look forward to the full version!", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    LiveGame live;
    LiveGame::game().OpenMsgBoxUI(c.type);
    live.runtime().Step();
    EXPECT_EQ(Box()._TextTitle->text(), c.title);
    EXPECT_EQ(Shown(Box()._TextContext->gameObject()), !c.body.empty());
    if (!c.body.empty()) {
      EXPECT_EQ(Box()._TextContext->text(), c.body);
    }
    EXPECT_EQ(Shown(*Box()._ObjInfo), c.rules);
    EXPECT_EQ(Shown(Box()._BtnAd->gameObject()), c.advert);

    // Every box speaks the player's language: no Chinese outside the Chinese locales.
    LiveGame::game().CloseMsgBoxUI();
    live.runtime().Step();
    engine::LocalizationSettings::SelectLocaleAt(kRussian);
    LiveGame::game().OpenMsgBoxUI(c.type);
    live.runtime().Step();
    EXPECT_FALSE(HasHan(Box()._TextTitle->text()));
    EXPECT_FALSE(HasHan(Box()._TextContext->text()));
    EXPECT_NE(Box()._TextTitle->text(), c.title);
  }
}

TEST(MessageBoxTest, RulesFromTheInfoButtonStayWhileAnotherBoxIsAskedFor) {
  LiveGame live;
  live.Click(CanvasChild("MainUI/Right/ButtonInfo"));
  ASSERT_TRUE(LiveGame::game()._MsgBoxUI);
  LiveGame::game().OpenMsgBoxUI(0);
  live.runtime().Step();
  EXPECT_EQ(Box()._nType, 1);
  EXPECT_EQ(Box()._TextTitle->text(), "How stars work");
  EXPECT_EQ(LiveGame::game()._Canvas->GetComponentsInChildren<MsgBoxUI>().size(), 1u);

  live.Click(Box()._BtnButtonClose->gameObject());
  EXPECT_FALSE(LiveGame::game()._MsgBoxUI);
  EXPECT_TRUE(LiveGame::game()._MainUI->gameObject().activeSelf());
}

TEST(MessageBoxTest, ClosingTheAllLevelsDoneBoxReturnsToTheMenu) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 3000})");
  live.Click(CanvasChild("MainUI/ButtonPlay"));
  ASSERT_TRUE(LiveGame::game()._MsgBoxUI);
  EXPECT_EQ(Box()._nType, 2);
  LiveGame::game()._MainUI->gameObject().SetActive(false);  // what the return has to undo
  live.runtime().Step();

  live.Click(Box()._BtnButtonClose->gameObject());
  live.runtime().Step();
  EXPECT_FALSE(LiveGame::game()._MsgBoxUI);
  EXPECT_TRUE(LiveGame::game()._MainUI->gameObject().activeSelf());
  EXPECT_EQ(LiveGame::game()._MainUI->_TextLevel->text(), "Level 3000");
  EXPECT_FALSE(LiveGame::game()._GameToolUI);
  EXPECT_TRUE(LiveGame::game()._Canvas->GetComponentsInChildren<MsgBoxUI>().empty());
}

TEST(MessageBoxTest, GetStarsLeavesTheBoxForHowStarsAreEarned) {
  LiveGame live;
  LiveGame::game().OpenMsgBoxUI(0);
  live.runtime().Step();
  live.Click(Box()._BtnAd->gameObject());
  live.runtime().Step();
  EXPECT_FALSE(LiveGame::game()._MsgBoxUI);
  EXPECT_TRUE(LiveGame::game()._GetStarsUI);
  EXPECT_EQ(LiveGame::game()._nLevelStar, 99);
}

}  // namespace
