// The whole game played through injected pointer input only: the tutorial, then every level
// from its buttons to the level complete screen, with the star balance kept on the way.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "GamePlayer.h"
#include "LevelPlan.h"
#include "Rules/LevelRules.h"
#include "Rules/Stars.h"
#include "Script/GameManager.h"
#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/UI/GameCompleteUI.h"
#include "Script/UI/NextLevelUI.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "support/game/LiveGame.h"

namespace {

using testsupport::LiveGame;

constexpr int32_t kLastLevel = rules::kLevelCount;
constexpr int32_t kFirstStars = 99;
constexpr int32_t kLevelReward = rules::kLevelReward;

bool LoggedErrors(const LiveGame& live, std::string* first) {
  for (const engine::LogLine& line : live.log().Lines()) {
    if (line.level != engine::LogLevel::Error) continue;
    *first = line.message;
    return true;
  }
  return false;
}

// Stars shown on the open level complete screen: the clones of its star image.
int StarsShown(const NextLevelUI& screen) {
  const engine::GameObject* stars = screen.gameObject().FindChild("StarInfo");
  if (!stars) return -1;
  int count = 0;
  for (int i = 0; i < stars->childCount(); ++i) count += stars->GetChild(i)->name == "ImageStar(Clone)";
  return count;
}

nlohmann::json SavedPrefs(const LiveGame& live) { return nlohmann::json::parse(live.dataDir().Read("prefs.json")); }

}  // namespace

TEST(WholeGame, FortyLevelsFromTheMenuToTheEndScreen) {
  LiveGame live;
  GamePlayer player(live);
  GameManager& game = LiveGame::game();
  ASSERT_EQ(game._nCurrentLevel, 1);
  ASSERT_EQ(game._nLevelStar, kFirstStars);

  player.PressMenuPlay();
  ASSERT_TRUE(game._GuideUI) << "level 1 opens the tutorial";
  player.PlayTutorial();
  live.runtime().Step();
  ASSERT_FALSE(game._GuideUI);
  ASSERT_EQ(game._nCurrentLevel, 2);

  for (int32_t level = 2; level <= kLastLevel; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_EQ(game._nCurrentLevel, level);
    ASSERT_FALSE(game._NextLevelUI);
    player.LayLevel(level);
    live.runtime().Step();  // the screen opened by the last drop starts
    ASSERT_TRUE(game._NextLevelUI) << "the full board opens the level complete screen";
    EXPECT_EQ(StarsShown(*game._NextLevelUI), kLevelReward);
    player.PressNextLevel();
    live.runtime().Step();
  }

  // Every level from the second paid its reward, the last one too; the end screen follows it.
  constexpr int32_t kEarned = kFirstStars + kLevelReward * kLastLevel;
  EXPECT_EQ(game._nLevelStar, kEarned);
  EXPECT_EQ(game._nCurrentLevel, kLastLevel);
  EXPECT_TRUE(game._GameCompleteUI);
  EXPECT_FALSE(game._NextLevelUI);
  const nlohmann::json saved = SavedPrefs(live);
  EXPECT_EQ(saved.value("CurrentLevel", 0), kLastLevel);
  EXPECT_EQ(saved.value("LevelStar", 0), kEarned);
  std::string error;
  EXPECT_FALSE(LoggedErrors(live, &error)) << error;
}

TEST(WholeGame, TwoTipsCostTwoStarsAtOnceAndLeaveAReward) {
  LiveGame live({1920, 1080}, R"({"CurrentLevel": 5})");
  GamePlayer player(live);
  GameManager& game = LiveGame::game();
  player.PressMenuPlay();
  ASSERT_FALSE(game._GuideUI);

  player.PressTip();
  player.PressTip();
  EXPECT_EQ(game._nLevelStar, kFirstStars - 2);
  EXPECT_EQ(game._nTip, kLevelReward - 2);
  EXPECT_EQ(ItemButtonScript::invenManager()->_nCurrentTip, 2);

  player.LayLevel(5);
  live.runtime().Step();
  ASSERT_TRUE(game._NextLevelUI);
  EXPECT_EQ(StarsShown(*game._NextLevelUI), kLevelReward - 2);
  player.PressNextLevel();
  EXPECT_EQ(game._nLevelStar, kFirstStars - 2 + 1);
  EXPECT_EQ(game._nTip, kLevelReward);
  EXPECT_EQ(game._nCurrentLevel, 6);
  EXPECT_EQ(SavedPrefs(live).value("LevelStar", 0), kFirstStars - 1);
  std::string error;
  EXPECT_FALSE(LoggedErrors(live, &error)) << error;
}

// Every gesture aims through world rects, so a smaller window plays the same.
TEST(WholeGame, TheTutorialInASmallWindow) {
  LiveGame live({1280, 720});
  GamePlayer player(live);
  player.PressMenuPlay();
  player.PlayTutorial();
  live.runtime().Step();
  EXPECT_FALSE(LiveGame::game()._GuideUI);
  EXPECT_EQ(LiveGame::game()._nCurrentLevel, 2);
  player.LayLevel(2);
  EXPECT_TRUE(LiveGame::game()._NextLevelUI);
}
