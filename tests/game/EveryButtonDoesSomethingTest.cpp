// No dead buttons: on every screen, a press on each control of the state dump that the player
// can reach changes the game's state or what is drawn. Each press runs on a game of its own,
// opened to the same screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/StateDump.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/DrawOrder.h"
#include "support/RecordingRenderer.h"
#include "support/game/GameScreens.h"
#include "support/game/LiveGame.h"

namespace {

using testsupport::LiveGame;
using testsupport::ScreenCase;

// Where the pointer rests between presses: over the background, hovering nothing.
constexpr engine::Vector2 kAside{2, 2};

// A game opened to `screen`, drawn into a recording renderer, with the pointer aside.
struct OpenGame {
  explicit OpenGame(const ScreenCase& screen) : live({1920, 1080}, testsupport::ScreenPrefs(screen)) {
    live.runtime().platform().SetRenderer(&renderer);
    screen.open(live);
    Settle();
  }
  void Settle() {
    live.runtime().MoveTo(kAside);
    live.runtime().Step(3);
  }
  // The game's state and everything drawn: sprites by name and turn, and texts.
  nlohmann::json Snapshot() const {
    nlohmann::json shot = engine::StateDump::Build();
    std::vector<std::string> drawn;
    for (const testsupport::DrawCall& call : renderer.Drawn()) drawn.push_back(call.what + "@" + std::to_string(call.quarterTurns));
    std::sort(drawn.begin(), drawn.end());
    shot["drawn"] = drawn;
    shot["quit"] = engine::Application::QuitRequested();
    return shot;
  }

  testsupport::RecordingRenderer renderer;
  LiveGame live;
};

// The dump's controls that a press at their centre reaches, with those centres. A control the
// dump shows as disabled (undo with nothing to undo, a locked level) says it takes no presses.
std::vector<std::pair<std::string, engine::Vector2>> ReachableControls(const nlohmann::json& dump) {
  engine::DrawOrder order;
  order.Build(*engine::Scene::Active());
  const nlohmann::json& disabled = dump.at("disabledControls");
  std::vector<std::pair<std::string, engine::Vector2>> reachable;
  for (const auto& [path, rect] : dump.at("controls").items()) {
    if (std::find(disabled.begin(), disabled.end(), path) != disabled.end()) continue;
    const engine::Vector2 centre{rect[0].get<float>() + rect[2].get<float>() / 2, rect[1].get<float>() + rect[3].get<float>() / 2};
    const engine::GameObject* hit = order.Raycast(centre);
    if (hit && hit->Path().starts_with(path)) reachable.emplace_back(path, centre);
  }
  return reachable;
}

class EveryButton : public testing::TestWithParam<ScreenCase> {};

TEST_P(EveryButton, ChangesTheStateOrThePictureWhenPressed) {
  std::vector<std::pair<std::string, engine::Vector2>> controls;
  {
    OpenGame game(GetParam());
    controls = ReachableControls(engine::StateDump::Build());
  }
  ASSERT_FALSE(controls.empty());
  for (const auto& [path, centre] : controls) {
    // A filter already chosen stays chosen, and the star panel's "+" over the panel it opens
    // keeps it open: pressing them again is no dead button.
    if (path.ends_with("ButtonCategoryAll")) continue;
    if (path.ends_with("StarInfoUI/ButtonAddStar") && std::string(GetParam().name) == "GetStars") continue;
    OpenGame game(GetParam());
    const nlohmann::json before = game.Snapshot();
    game.live.runtime().Click(centre);
    game.Settle();
    EXPECT_NE(game.Snapshot(), before) << path << " does nothing on " << GetParam().name;
    engine::Application::ClearQuit();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryButton, testing::ValuesIn(testsupport::GameScreens()),
                         [](const testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

}  // namespace
