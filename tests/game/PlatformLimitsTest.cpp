// What the interface offers follows what the platform can do: Quit only where the game may end
// itself (a browser page cannot close its tab), the full screen switch only where the game can go
// full screen. The state dump says which parts are left out and why.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Script/GameManager.h"
#include "Script/UI/SettingUI.h"
#include "engine/Engine.h"
#include "engine/StateDump.h"
#include "engine/Ui/Toggle.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::ChildAt;
using testsupport::LiveDevice;
using testsupport::LiveGame;

namespace {

bool HasControlEndingIn(const nlohmann::json& dump, const std::string& name) {
  for (const auto& [path, rect] : dump["controls"].items()) {
    if (path.ends_with("/" + name)) return true;
  }
  return false;
}

TEST(PlatformLimitsTest, ABrowserPageHasNoQuitAndWhereItCannotGoFullScreenNoSwitch) {
  LiveGame live({1920, 1080}, {}, {}, {}, LiveDevice{.canQuit = false, .canFullscreen = false});
  LiveGame::game().OpenSettingUI();
  live.runtime().Step();
  const nlohmann::json dump = engine::StateDump::Build();
  EXPECT_FALSE(HasControlEndingIn(dump, "ButtonQuit"));
  EXPECT_FALSE(HasControlEndingIn(dump, "ToggleFullScreen"));
  EXPECT_TRUE(HasControlEndingIn(dump, "ToggleMusic"));
  EXPECT_EQ(dump["screen"]["quitButton"], "hidden: a browser page cannot close its tab");
  EXPECT_EQ(dump["screen"]["fullScreenSwitch"], "hidden: this browser keeps pages out of full screen");
}

TEST(PlatformLimitsTest, AWindowOffersQuitAndAFullScreenSwitchThatTakesTheGameFullScreenAndBack) {
  LiveGame live;
  EXPECT_TRUE(CanvasChild("MainUI/TopAd/ButtonQuit").activeInHierarchy());
  LiveGame::game().OpenSettingUI();
  live.runtime().Step();
  const nlohmann::json dump = engine::StateDump::Build();
  EXPECT_EQ(dump["screen"]["quitButton"], "shown");
  EXPECT_EQ(dump["screen"]["layout"], "regular");

  engine::GameObject& toggle = ChildAt(*LiveGame::game()._SettingUI, "ScrollView/Viewport/Content/FullScreen/ToggleFullScreen");
  ASSERT_TRUE(toggle.activeInHierarchy());
  // The switch is the list's last row, below the scrolled view: switched as a tap would.
  const engine::Platform& platform = live.runtime().engine().platform();
  auto& fullScreen = *toggle.GetComponent<engine::Toggle>();
  fullScreen.SetIsOn(true);
  EXPECT_TRUE(platform.IsFullscreen());
  fullScreen.SetIsOn(false);
  EXPECT_FALSE(platform.IsFullscreen());
}

}  // namespace
