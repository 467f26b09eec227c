// A screen with nothing moving must stop drawing, whatever the canvas scale: layout that settles
// on float noise would mark the scene changed on every frame and keep the game drawing (and the
// battery draining) on an idle menu.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Ui/ScrollRect.h"
#include "support/UiScene.h"

namespace {

using engine::GameObject;
using testsupport::UiScene;

constexpr float kFrame = 1.0f / 60;

class UiIdleTest : public ::testing::TestWithParam<engine::Vector2> {};

TEST_P(UiIdleTest, AScrollViewWithShortContentSettlesAndStopsDrawing) {
  UiScene ui(GetParam());
  ui.Build([](GameObject& canvas) {
    GameObject& view = UiScene::Box(canvas, "Scroll View", {330.5f, 125.25f, 400, 830});
    auto* scroll = view.AddComponent<engine::ScrollRect>();
    GameObject& content = UiScene::Box(view, "Content", {0, 0, 400, 100}, false);
    content.transform().SetAnchors({0, 1}, {0, 1});
    content.transform().SetPivot({0, 1});
    content.transform().SetAnchoredPosition({0, -7.3f});
    UiScene::Box(content, "Row", {0, 0, 400, 100});
    scroll->content = &content.transform();
  });
  ui.UseRecordingRenderer();
  engine::Engine& engine = ui.runtime().engine();
  for (int i = 0; i < 5; ++i) engine.Frame(kFrame);  // the content is pinned to the top
  int drawn = 0;
  for (int i = 0; i < 30; ++i) drawn += engine.Frame(kFrame);
  EXPECT_EQ(drawn, 0);
}

// The reference size, a window two thirds of it, and a phone's odd scale.
INSTANTIATE_TEST_SUITE_P(CanvasScales, UiIdleTest,
                         ::testing::Values(engine::Vector2{1920, 1080}, engine::Vector2{1280, 720},
                                           engine::Vector2{2340, 1080}, engine::Vector2{1366, 768}));

}  // namespace
