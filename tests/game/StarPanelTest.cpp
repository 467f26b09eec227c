// The star panel on the real scene, and the moving star that flies to it.
#include <gtest/gtest.h>

#include "Script/GameManager.h"
#include "Script/UI/ImageStar.h"
#include "Script/UI/StarInfoUI.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "support/game/LiveGame.h"
#include "support/game/ScreenPaths.h"

using testsupport::CanvasChild;
using testsupport::LiveGame;

namespace {

TEST(StarPanelTest, ShowsTheBalanceAndItsPlusSaysHowStarsAreEarned) {
  LiveGame live({1920, 1080}, R"({"LevelStar": 42})");
  StarInfoUI& panel = *LiveGame::game()._StarInfoUI;
  EXPECT_EQ(panel._TextStarInfo->text(), "42");
  live.Click(CanvasChild("StarInfoUI/ButtonAddStar"));
  EXPECT_TRUE(LiveGame::game()._GetStarsUI);
  EXPECT_EQ(LiveGame::game()._nLevelStar, 42);

  LiveGame::game()._nLevelStar = 17;
  panel.SetStartInfo();
  EXPECT_EQ(panel._TextStarInfo->text(), "17");
}

// A star 50 units below the panel: 1700 units a second cover 28.3 in a frame at 60 frames
// a second, so it lands in the second frame, exactly, and adds its 5 stars then. The mover
// sits beside the image: on the image's own object, hiding the image would stop it too.
TEST(StarPanelTest, MovingStarLandsExactlyAndAddsFiveInThatFrame) {
  LiveGame live;
  const engine::Vector3 target = CanvasChild("StarInfoUI").transform().position();
  engine::GameObject& flyer = *testsupport::CanvasRoot().AddChild("Flyer");
  flyer.transform().SetPosition(target - engine::Vector3{0, 50});
  const engine::Vector3 start = flyer.transform().position();
  auto& star = *testsupport::CanvasRoot().AddChild("Mover")->AddComponent<ImageStar>();
  star._ImgMove = flyer.AddComponent<engine::Image>();
  star._bIsMove = true;

  live.runtime().Step();
  EXPECT_TRUE(flyer.activeSelf());
  EXPECT_EQ(LiveGame::game()._nLevelStar, 99);
  live.runtime().Step();
  EXPECT_EQ(LiveGame::game()._nLevelStar, 104);
  EXPECT_FALSE(flyer.activeSelf());
  EXPECT_EQ(flyer.transform().position(), start);
  // Never cleared: the next frame sets off again from the start.
  live.runtime().Step();
  EXPECT_TRUE(flyer.activeSelf());
}

// With reduced motion the star is never seen on its way, and pays as it lands, as late as it
// would have.
TEST(StarPanelTest, MovingStarFliesUnseenWithReducedMotion) {
  LiveGame live({1920, 1080}, R"({"ReducedMotion": 1})");
  const engine::Vector3 target = CanvasChild("StarInfoUI").transform().position();
  engine::GameObject& flyer = *testsupport::CanvasRoot().AddChild("Flyer");
  flyer.transform().SetPosition(target - engine::Vector3{0, 50});
  auto& star = *testsupport::CanvasRoot().AddChild("Mover")->AddComponent<ImageStar>();
  star._ImgMove = flyer.AddComponent<engine::Image>();
  star._bIsMove = true;

  live.runtime().Step();
  EXPECT_FALSE(flyer.activeSelf());
  EXPECT_EQ(LiveGame::game()._nLevelStar, 99);
  live.runtime().Step();
  EXPECT_FALSE(flyer.activeSelf());
  EXPECT_EQ(LiveGame::game()._nLevelStar, 104);
}

TEST(StarPanelTest, MovingStarWaitsHiddenWhileNotMoving) {
  LiveGame live;
  engine::GameObject& flyer = *testsupport::CanvasRoot().AddChild("Flyer");
  auto& star = *testsupport::CanvasRoot().AddChild("Mover")->AddComponent<ImageStar>();
  star._ImgMove = flyer.AddComponent<engine::Image>();
  live.runtime().Step(5);
  EXPECT_FALSE(flyer.activeSelf());
  EXPECT_EQ(LiveGame::game()._nLevelStar, 99);
}

}  // namespace
