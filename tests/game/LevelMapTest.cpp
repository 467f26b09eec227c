// The level map: levels open up to the one reached, each with its best stars; a level played
// again from it pays only what beats its best and never lowers the level reached.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>

#include "Rules/LevelRules.h"
#include "Script/GameManager.h"
#include "Script/UI/MainUI.h"
#include "Script/UI/NextLevelUI.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/StateDump.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"

namespace {

using nlohmann::json;
using testsupport::LiveGame;

struct Game {
  explicit Game(const std::string& prefs) : live({1920, 1080}, prefs) {}
  void Press(const std::string& name) {
    engine::GameObject* control = engine::GameObject::Find(name);
    ASSERT_NE(control, nullptr) << name << " is not on show";
    live.Click(*control);
    live.runtime().Step();
  }
  // The level complete screen with `reward` left of the level's stars, and its Next Level.
  void Finish(int32_t reward) {
    live.game()._nTip = reward;
    live.game().OpenNextLevelUI();
    live.runtime().Step();
    rewardLine = engine::GameObject::Find("TextReward")->GetComponent<engine::Text>()->text();
    Press("ButtonNextLevel");
  }
  static json Level(int level) { return engine::StateDump::Build()["levelMap"]["levels"][level - 1]; }
  // The preference file as saved.
  static json Stored() {
    std::ifstream in(engine::PlayerPrefs::FilePath());
    return json::parse(in);
  }

  LiveGame live;
  std::string rewardLine;
};

TEST(LevelMap, ShowsTheLevelsOpenUpToTheOneReachedWithTheirBestAndGoesBack) {
  Game g(R"({"CurrentLevel": 3, "LevelBest1": 2})");
  g.Press("ButtonLevelMap");
  const json dump = engine::StateDump::Build();
  EXPECT_EQ(dump["screens"], json::array({"MainUI", "LevelMapUI"}));
  EXPECT_EQ(dump["levelMap"]["reached"], 3);
  ASSERT_EQ(dump["levelMap"]["levels"].size(), static_cast<size_t>(rules::kLevelCount));
  EXPECT_EQ(Game::Level(1), json({{"level", 1}, {"button", "ButtonLevel1"}, {"open", true}, {"best", 2}}));
  EXPECT_EQ(Game::Level(3)["open"], true);
  EXPECT_EQ(Game::Level(4)["open"], false);
  const json& disabled = dump["disabledControls"];
  const auto shownDisabled = [&](int level) {
    const std::string tail = "/ButtonLevel" + std::to_string(level);
    return std::any_of(disabled.begin(), disabled.end(), [&](const json& p) { return p.get<std::string>().ends_with(tail); });
  };
  EXPECT_FALSE(shownDisabled(3));
  EXPECT_TRUE(shownDisabled(4));
  EXPECT_TRUE(shownDisabled(rules::kLevelCount));

  g.live.game().PlayLevel(4);  // locked: nothing happens
  EXPECT_EQ(engine::StateDump::Build()["screens"], json::array({"MainUI", "LevelMapUI"}));
  g.Press("ButtonBack");
  EXPECT_EQ(engine::StateDump::Build()["screens"], json::array({"MainUI"}));
}

struct ReplayCase {
  const char* name;
  int32_t best;    // stored for level 2 before
  int32_t reward;  // what the replay leaves of the level's stars
  int32_t earned;
  int32_t bestAfter;
  const char* rewardLine;
};

class ReplayFromTheMap : public testing::TestWithParam<ReplayCase> {};

TEST_P(ReplayFromTheMap, EarnsOnlyBeyondTheBestAndKeepsTheLevelReached) {
  const ReplayCase& c = GetParam();
  Game g(R"({"CurrentLevel": 5, "LevelStar": 10, "LevelBest2": )" + std::to_string(c.best) + "}");
  g.Press("ButtonLevelMap");
  g.Press("ButtonLevel2");
  ASSERT_EQ(g.live.game()._nCurrentLevel, 2);
  ASSERT_EQ(engine::StateDump::Build()["screens"], json::array({"GameToolUI"}));

  g.Finish(c.reward);
  EXPECT_EQ(g.rewardLine, c.rewardLine);
  EXPECT_EQ(g.live.game()._nLevelStar, 10 + c.earned);
  EXPECT_EQ(Game::Level(2)["best"], c.bestAfter);
  EXPECT_EQ(g.live.game()._nCurrentLevel, 3);  // Next Level goes on from the level played
  // Saved at once, and the level reached not lowered.
  const json stored = Game::Stored();
  EXPECT_EQ(stored["LevelStar"], 10 + c.earned);
  EXPECT_EQ(stored.value("LevelBest2", 0), c.bestAfter);
  EXPECT_EQ(stored["CurrentLevel"], 5);

  g.Press("ButtonExit");  // the menu goes on from the level reached
  EXPECT_EQ(g.live.game()._nCurrentLevel, 5);
  EXPECT_EQ(engine::StateDump::Build()["level"], 5);
}

INSTANTIATE_TEST_SUITE_P(
    Rewards, ReplayFromTheMap,
    testing::Values(ReplayCase{"FirstFinish", 0, 3, 3, 3, "Reward +3"},
                    ReplayCase{"BetterThanTheBest", 2, 3, 1, 3, "Reward +1 (best so far: 2)"},
                    ReplayCase{"WorseThanTheBest", 3, 1, 0, 3, "Reward +0 (best so far: 3)"}),
    [](const testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

// A level finished the first time, on the way up: its stars on the map, the next level open.
TEST(LevelMap, AFinishedLevelShowsItsStarsAndOpensTheNext) {
  Game g(R"({"CurrentLevel": 4, "LevelStar": 10})");
  g.Press("ButtonPlay");
  g.Finish(2);
  EXPECT_EQ(g.live.game()._nLevelStar, 12);
  g.Press("ButtonExit");
  g.Press("ButtonLevelMap");
  EXPECT_EQ(Game::Level(4)["best"], 2);
  EXPECT_EQ(Game::Level(5)["open"], true);
  EXPECT_EQ(Game::Level(6)["open"], false);
}

}  // namespace
