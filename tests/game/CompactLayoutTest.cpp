// A phone gets the compact layout and a desktop window the regular one, chosen by the screen's
// size in CSS pixels; a screen that changes between the two (a window dragged small, a browser
// tab moved to another display) changes layout with it and comes back to exactly the layout it
// left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Script/GameManager.h"
#include "Script/UI/MainUI.h"
#include "engine/GameObject.h"
#include "engine/StateDump.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Button.h"
#include "support/game/LiveGame.h"

namespace {

using testsupport::LiveGame;

constexpr engine::Vector2 kDesktop{1920, 1080};
constexpr engine::Vector2 kPhone{2532, 1170};  // 844 × 390 CSS pixels at 3×
constexpr float kPhoneDensity = 3;

std::map<std::string, nlohmann::json> ControlRects() {
  std::map<std::string, nlohmann::json> rects;
  const nlohmann::json controls = engine::StateDump::Build()["controls"];
  for (const auto& [path, rect] : controls.items()) rects[path] = rect;
  return rects;
}

// The control with the shortest side, and that side.
std::pair<std::string, float> Smallest(const std::map<std::string, nlohmann::json>& rects) {
  std::pair<std::string, float> smallest{"", 1e9f};
  for (const auto& [path, r] : rects) {
    const float side = std::min(r[2].get<float>(), r[3].get<float>());
    if (side < smallest.second) smallest = {path, side};
  }
  return smallest;
}

struct Screen {
  const char* name;
  const char* prefs;
  std::function<void(LiveGame&)> open;
};

class CompactLayoutTest : public testing::TestWithParam<Screen> {};

TEST_P(CompactLayoutTest, FollowsTheScreenBetweenRegularAndCompactAndBack) {
  LiveGame live(kDesktop, GetParam().prefs);
  GetParam().open(live);
  live.runtime().Step(2);
  const auto regular = ControlRects();

  live.runtime().platform().SetScreenSize(kPhone);
  live.runtime().platform().SetPixelDensity(kPhoneDensity);
  live.runtime().Step(2);
  const auto compact = ControlRects();
  ASSERT_EQ(compact.size(), regular.size());
  const auto [path, side] = Smallest(compact);
  EXPECT_GE(side / kPhoneDensity, 48) << path;

  live.runtime().platform().SetScreenSize(kDesktop);
  live.runtime().platform().SetPixelDensity(1);
  live.runtime().Step(2);
  EXPECT_EQ(ControlRects(), regular);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CompactLayoutTest,
    testing::Values(Screen{"Menu", "", [](LiveGame&) {}},
                    Screen{"Play", R"({"CurrentLevel": 2})",
                           [](LiveGame& live) { live.Click(LiveGame::game()._MainUI->_BtnPlay->gameObject()); }},
                    Screen{"Settings", "", [](LiveGame&) { LiveGame::game().OpenSettingUI(); }}),
    [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

// A small desktop window keeps the regular layout; a phone held either way is compact.
TEST(ScreenClassTest, CompactOnlyWhenTheShorterSideIsUnder500CssPixels) {
  struct Case {
    engine::Vector2 pixels;
    float density;
    bool compact;
  };
  for (const Case& c : {Case{{960, 540}, 1, false}, Case{{2532, 1170}, 3, true}, Case{{1170, 2532}, 3, true},
                        Case{{2048, 1536}, 2, false}, Case{{1334, 750}, 2, true}}) {
    LiveGame live(c.pixels, {}, {}, {}, {.pixelDensity = c.density});
    const auto& canvas = *engine::GameObject::Find("Canvas")->GetComponent<engine::Canvas>();
    EXPECT_EQ(canvas.compact(), c.compact) << c.pixels.x << " x " << c.pixels.y << " at " << c.density;
  }
}

}  // namespace
