// The star balance at the top of its range: whatever earns stars leaves it at the largest
// 32-bit value, in memory, in the saved file and after the next start.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Script/GameManager.h"
#include "Rules/Stars.h"
#include "Script/UI/ImageStar.h"
#include "Script/UI/StarInfoUI.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Time.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::LiveGame;

namespace {

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();

struct EarnCase {
  // Ends up as the suffix of the test's name, so it has to be unique and hold only letters, digits
  // and underscores.
  const char* what;
  // A plain function pointer, so the lambdas given for it can't capture anything; they reach the
  // game through live or LiveGame::game().
  void (*earn)(LiveGame& live);
};

class TopOfRangeTest : public ::testing::TestWithParam<EarnCase> {
 protected:
  // The backend and the day are set through static calls before the test body builds its game. One
  // fixed day keeps the DailyReward case independent of the machine's clock.
  TopOfRangeTest() {
    engine::Music::SetBackend(std::make_unique<engine::SilentMusic>());
    engine::Calendar::SetToday(engine::LocalDate{2026, 1, 5});
  }
  // The day and the quit request are static, so without this they would carry over into the tests
  // that run next.
  ~TopOfRangeTest() override {
    engine::Calendar::SetToday(std::nullopt);
    engine::Application::ClearQuit();
  }
};

TEST_P(TopOfRangeTest, StaysAtTheLargestValueInMemoryOnDiskAndAfterARestart) {
  std::string saved;
  {
    // Two below kMost: an award of 3 would already run one past the top. The second earn starts
    // from whatever the first one left.
    LiveGame live({1920, 1080}, R"({"CurrentLevel": 2, "LevelStar": 2147483645})");
    GetParam().earn(live);
    GetParam().earn(live);
    EXPECT_EQ(LiveGame::game()._nLevelStar, kMost);
    EXPECT_EQ(LiveGame::game()._StarInfoUI->_TextStarInfo->text(), "2147483647");
    live.Click(CanvasChild("MainUI/TopAd/ButtonQuit"));  // saves on the way out
    // Read before the block closes, because the directory is reached through live. The string
    // outlives that game and becomes the preferences of the next one.
    saved = live.dataDir().Read("prefs.json");
  }
  EXPECT_EQ(nlohmann::json::parse(saved)["LevelStar"], kMost);
  LiveGame restarted({1920, 1080}, saved);
  EXPECT_EQ(LiveGame::game()._nLevelStar, kMost);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TopOfRangeTest,
    ::testing::Values(EarnCase{"DailyReward",
                               [](LiveGame& live) {
                                 live.Click(CanvasChild("MainUI/Right/ButtonDailyReward"));
                                 live.runtime().Step(100);
                               }},
                      EarnCase{"LevelReward", [](LiveGame&) { LiveGame::game().NextLevel(); }},
                      EarnCase{"FlyingStar", [](LiveGame&) { LiveGame::game().AddStar(rules::kStarsPerFlight); }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
