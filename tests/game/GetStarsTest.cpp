// How stars are earned, opened from every "Get stars": the ways to earn them, today's daily
// reward with its state, collected from the panel as from the menu's own button.
#include <gtest/gtest.h>

#include "Script/GameManager.h"
#include "Script/UI/GetStarsUI.h"
#include "Script/UI/MainUI.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::LiveGame;

namespace {

const engine::GameObject& Panel() { return LiveGame::game()._GetStarsUI->gameObject(); }
std::string DailyText() { return Panel().FindChild("Card/TextDaily")->GetComponent<engine::Text>()->text(); }
bool CollectShown() { return Panel().FindChild("Card/ButtonCollect")->activeSelf(); }

TEST(GetStarsTest, CollectsTodaysRewardOnceAndThenSaysItIsTaken) {
  LiveGame live;
  GameManager& game = LiveGame::game();
  live.Click(CanvasChild("StarInfoUI/ButtonAddStar"));
  live.runtime().Step();
  EXPECT_EQ(DailyText(), "Today's 5 stars are ready to collect.");
  ASSERT_TRUE(CollectShown());

  live.Click(*Panel().FindChild("Card/ButtonCollect"));
  EXPECT_EQ(DailyText(), "Today's reward is collected. Come back tomorrow!");
  EXPECT_FALSE(CollectShown());
  EXPECT_TRUE(game._MainUI->IsDailyRewardTaken());
  live.runtime().Step(120);  // the flying star lands
  EXPECT_EQ(game._nLevelStar, 104);

  live.Click(*Panel().FindChild("Card/ButtonClose"));
  EXPECT_FALSE(game._GetStarsUI);
  game.OpenGetStarsUI();
  live.runtime().Step();
  EXPECT_EQ(DailyText(), "Today's reward is collected. Come back tomorrow!");
  EXPECT_FALSE(CollectShown());
}

}  // namespace
