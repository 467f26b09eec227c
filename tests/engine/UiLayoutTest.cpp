// Layout groups' arithmetic, content size fitting, and the canvas's fit to the screen.
#include <gtest/gtest.h>

#include "engine/Ui/Canvas.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/VerticalLayoutGroup.h"
#include "support/UiScene.h"

using namespace engine;
using testsupport::UiScene;

namespace {

// The child's rect relative to its parent's lower left corner.
Rect Local(const GameObject& child) {
  // World rectangles are in screen pixels; the differences equal canvas units only while the
  // canvas scale is 1, as in the tests that use this helper. The child needs a parent, since the
  // pointer is followed unchecked.
  const Rect r = child.transform().worldRect(), p = child.parent()->transform().worldRect();
  return {r.x - p.x, r.y - p.y, r.width, r.height};
}

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01);
  EXPECT_NEAR(actual.y, expected.y, 0.01);
  EXPECT_NEAR(actual.width, expected.width, 0.01);
  EXPECT_NEAR(actual.height, expected.height, 0.01);
}

// Makes a child that asks a layout group for the given heights; the box's own 50 × 50 matters only
// where the group does not size it.
GameObject& Sized(GameObject& parent, const char* name, float minHeight, float preferredHeight) {
  GameObject& child = UiScene::Box(parent, name, {0, 0, 50, 50});
  auto* e = child.AddComponent<LayoutElement>();
  e->SetMinHeight(minHeight);
  e->SetPreferredHeight(preferredHeight);
  return child;
}

class LayoutTest : public ::testing::Test {
 protected:
  UiScene ui;
  GameObject* group = nullptr;
  GameObject* first = nullptr;
  GameObject* second = nullptr;

  // A vertical group 400 × `height` with two children asking for 100 and 50 (at least 20 each).
  VerticalLayoutGroup& BuildVertical(float height, const std::function<void(VerticalLayoutGroup&)>& configure) {
    VerticalLayoutGroup* layout = nullptr;
    ui.Build([&](GameObject& canvas) {
      group = &UiScene::Box(canvas, "Group", {100, 100, 400, height});
      layout = group->AddComponent<VerticalLayoutGroup>();
      layout->childControlWidth = layout->childControlHeight = true;
      layout->childForceExpandHeight = false;
      // Runs after the defaults above, so a test can override them, and before the children exist.
      configure(*layout);
      first = &Sized(*group, "First", 20, 100);
      second = &Sized(*group, "Second", 20, 50);
    });
    return *layout;
  }
};

TEST_F(LayoutTest, VerticalGroupStacksPreferredHeightsFromTheTopWithPaddingAndSpacing) {
  BuildVertical(600, [](VerticalLayoutGroup& v) {
    v.padding = {10, 10, 20, 20};
    v.spacing = 5;
  });
  // y grows upward, so the first child has the larger y: 600 - 20 - 100 = 480, and the second 425.
  // The width is 400 less 10 of padding on each side.
  ExpectRect(Local(*first), {10, 600 - 20 - 100, 380, 100});
  ExpectRect(Local(*second), {10, 600 - 20 - 100 - 5 - 50, 380, 50});
}

TEST_F(LayoutTest, VerticalGroupSharesSpareSpaceWhenForcedToExpand) {
  BuildVertical(600, [](VerticalLayoutGroup& v) { v.childForceExpandHeight = true; });
  // 600 - 150 preferred = 450 spare, half each.
  ExpectRect(Local(*first), {0, 600 - 325, 400, 325});
  ExpectRect(Local(*second), {0, 0, 400, 275});
}

TEST_F(LayoutTest, VerticalGroupShrinksEveryChildAlikeTowardItsMinimum) {
  BuildVertical(100, [](VerticalLayoutGroup&) {});
  // 40 of minimum, 110 more wanted, 60 available: each gets min + 6/11 of its extra.
  EXPECT_NEAR(Local(*first).height, 20 + 80 * 6.0f / 11, 0.01);
  // The heights are about 63.64 and 36.36, which add up to the 100 available, so the second child
  // ends at the group's lower edge.
  EXPECT_NEAR(Local(*second).height, 20 + 30 * 6.0f / 11, 0.01);
  EXPECT_NEAR(Local(*second).y, 0, 0.01);
}

TEST_F(LayoutTest, HorizontalGroupAlignsChildrenItDoesNotSize) {
  ui.Build([&](GameObject& canvas) {
    group = &UiScene::Box(canvas, "Row", {100, 100, 400, 200});
    auto* row = group->AddComponent<HorizontalLayoutGroup>();
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleCenter;
    row->spacing = 10;
    first = &UiScene::Box(*group, "A", {0, 0, 100, 50});
    second = &UiScene::Box(*group, "B", {0, 0, 60, 80});
    UiScene::Box(*group, "Ignored", {0, 0, 500, 500}).AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  });
  // The row needs 100 + 10 + 60 = 170 of 400, so it starts at (400 - 170) / 2 = 115 and B follows
  // at 115 + 100 + 10 = 225. Vertically each is centred by itself: (200 - 50) / 2 = 75 and (200 -
  // 80) / 2 = 60.
  ExpectRect(Local(*first), {115, 75, 100, 50});
  ExpectRect(Local(*second), {225, 60, 60, 80});
  // The ignored child neither takes a slot nor gets moved; counting its 500 would have shifted the
  // other two.
  ExpectRect(Local(*group->FindChild("Ignored")), {0, 0, 500, 500});
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeftAndTheFitterTakesItsHeight) {
  ui.Build([&](GameObject& canvas) {
    group = &UiScene::Box(canvas, "Grid", {100, 100, 400, 10});
    auto* grid = group->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = {7, 0, 3, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    group->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    group->transform().SetPivot({0, 1});
    for (int i = 0; i < 5; ++i) UiScene::Box(*group, "Cell" + std::to_string(i), {0, 0, 1, 1});
  });
  // Five cells in three columns make two rows: 3 + 50 + 5 + 50 = 108, which the fitter gives the
  // group in place of its initial 10.
  const float height = 3 + 50 + 5 + 50;
  EXPECT_NEAR(group->transform().size().y, height, 0.01);
  ExpectRect(Local(*group->FindChild("Cell0")), {7, height - 3 - 50, 100, 50});
  // A column step is 100 + 10 = 110, so the third column starts 220 in. Cell4 is the second cell
  // of the second row, one step in and on the lower edge.
  ExpectRect(Local(*group->FindChild("Cell2")), {7 + 220, height - 3 - 50, 100, 50});
  ExpectRect(Local(*group->FindChild("Cell4")), {7 + 110, 0, 100, 50});
}

TEST_F(LayoutTest, ListContentGrowsWithItsButtons) {
  ui.Build([&](GameObject& canvas) {
    group = &UiScene::Box(canvas, "Content", {100, 100, 400, 10}, false);
    // With the pivot at the upper left, a change of height leaves the top edge in place.
    group->transform().SetPivot({0, 1});
    auto* list = group->AddComponent<VerticalLayoutGroup>();
    list->childControlWidth = list->childControlHeight = true;
    list->childForceExpandHeight = false;
    list->spacing = 10;
    group->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (const char* name : {"B0", "B1", "B2"}) Sized(*group, name, -1, 80);
  });
  const float top = group->transform().worldRect().yMax();
  EXPECT_NEAR(group->transform().size().y, 3 * 80 + 2 * 10, 0.01);
  Sized(*group, "B3", -1, 80);
  ui.runtime().Step();
  EXPECT_NEAR(group->transform().size().y, 4 * 80 + 3 * 10, 0.01);
  EXPECT_NEAR(group->transform().worldRect().yMax(), top, 0.01) << "it grows downward from its top";
  // An inactive child gives up both its height and its gap: 350 - 80 - 10 = 260.
  group->FindChild("B0")->SetActive(false);
  ui.runtime().Step();
  EXPECT_NEAR(group->transform().size().y, 3 * 80 + 2 * 10, 0.01);
  EXPECT_NEAR(Local(*group->FindChild("B1")).yMax(), 3 * 80 + 2 * 10, 0.01) << "B1 moved to the top";
}

TEST_F(LayoutTest, SettledLayoutAsksForNoRedraw) {
  BuildVertical(600, [](VerticalLayoutGroup&) {});
  // Installed after Build, so the count leaves out frames drawn there. The new renderer gets one
  // frame and the remaining steps add none.
  testsupport::RecordingRenderer& renderer = ui.UseRecordingRenderer();
  ui.runtime().Step(3);
  EXPECT_EQ(renderer.frames(), 1);
  // Changing one preferred height may cost one redraw over three steps, so layout must settle in a
  // single frame.
  first->GetComponent<LayoutElement>()->SetPreferredHeight(120);
  ui.runtime().Step(3);
  EXPECT_EQ(renderer.frames(), 2);
  EXPECT_NEAR(Local(*first).height, 120, 0.01);
}

struct ScreenCase {
  Vector2 screen;
  // The smaller of screen width / 1920 and screen height / 1080, so the whole canvas fits. For
  // 1080 × 2340 that is 0.5625 against about 2.17; the canvas becomes 607.5 high, with (2340 -
  // 607.5) / 2 = 866.25 left below it.
  float scale;
  Rect canvas;  // where the 1920 × 1080 canvas lands, in screen pixels
};

class CanvasScalingTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScalingTest, FitsOneFactorCentredAndMapsPointsBothWays) {
  const ScreenCase& c = GetParam();
  UiScene ui(c.screen);
  GameObject* box = nullptr;
  ui.Build([&](GameObject& canvas) { box = &UiScene::Box(canvas, "Box", {100, 100, 200, 100}); });
  const Canvas& canvas = ui.canvas();
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), c.scale);
  ExpectRect(canvas.screenRect(), c.canvas);
  ExpectRect(box->transform().worldRect(), {c.canvas.x + 100 * c.scale, c.canvas.y + 100 * c.scale, 200 * c.scale, 100 * c.scale});
  const Vector2 back = canvas.ScreenToCanvas(canvas.CanvasToScreen({960, 540}));
  EXPECT_NEAR(back.x, 960, 0.01);
  EXPECT_NEAR(back.y, 540, 0.01);
  // The round trip holds for any pair of inverse mappings; this pins the canvas centre to the
  // middle of the screen.
  EXPECT_NEAR(canvas.CanvasToScreen({960, 540}).x, c.screen.x / 2, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalingTest,
                         ::testing::Values(ScreenCase{{1920, 1080}, 1, {0, 0, 1920, 1080}},
                                           ScreenCase{{1280, 720}, 2.0f / 3, {0, 0, 1280, 720}},
                                           ScreenCase{{2340, 1080}, 1, {210, 0, 1920, 1080}},
                                           ScreenCase{{1080, 2340}, 0.5625f, {0, 866.25f, 1080, 607.5f}}));

TEST(CanvasResizeTest, RefitsWhenTheWindowChangesSize) {
  UiScene ui;
  ui.Build([](GameObject&) {});
  ui.runtime().platform().SetScreenSize({1280, 720});
  // The new size is picked up by the next frame: 1280 / 1920 = 2/3.
  ui.runtime().Step();
  EXPECT_FLOAT_EQ(ui.canvas().scaleFactor(), 2.0f / 3);
}

}  // namespace
