// What a frame compared with the last must redraw: the old and new pixels of what changed, of
// what appeared or went, and of what changed its place in the drawing order; nothing when
// nothing changed; everything when the screen did or most of it changed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/HeadlessRuntime.h"
#include "engine/Ui/FrameDiff.h"
#include "engine/Ui/Image.h"

namespace {

using engine::DrawnGraphic;
using engine::FrameDiff;
using engine::Rect;

constexpr engine::Vector2 kScreen{1000, 1000};

class FrameDiffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt.Load([&](engine::Scene& s) {
      for (int i = 0; i < 4; ++i) images.push_back(s.CreateRoot("Image" + std::to_string(i))->AddComponent<engine::Image>());
    });
    frame = {Drawn(0, {100, 100, 50, 50}), Drawn(1, {120, 120, 50, 50}), Drawn(2, {600, 600, 50, 50})};
    std::vector<DrawnGraphic> first = frame;
    diff.Remember(first, kScreen);
  }

  DrawnGraphic Drawn(int image, Rect r) { return {images[image], r, r, engine::Color::White(), 0}; }

  // The regions to redraw after `next`, or nothing when the whole screen must be drawn.
  std::optional<std::vector<Rect>> Compare(const std::vector<DrawnGraphic>& next, engine::Vector2 screen = kScreen) {
    std::vector<Rect> regions;
    if (!diff.Compare(next, screen, regions)) return std::nullopt;
    return regions;
  }

  static bool Covers(const std::vector<Rect>& regions, const Rect& r) {
    for (const Rect& region : regions) {
      if (r.x >= region.x && r.y >= region.y && r.xMax() <= region.xMax() && r.yMax() <= region.yMax()) return true;
    }
    return false;
  }

  engine::HeadlessRuntime rt;
  std::vector<engine::Image*> images;
  std::vector<DrawnGraphic> frame;
  FrameDiff diff;
};

TEST_F(FrameDiffTest, NothingChangedRedrawsNothing) {
  const auto regions = Compare(frame);
  ASSERT_TRUE(regions);
  EXPECT_TRUE(regions->empty());
}

TEST_F(FrameDiffTest, AChangeMarksItsOldAndNewPixelsAndNothingElse) {
  struct Case {
    const char* what;
    std::vector<DrawnGraphic> next;
    std::vector<Rect> marked, untouched;
  };
  const Rect a{100, 100, 50, 50}, b{120, 120, 50, 50}, c{600, 600, 50, 50};
  const std::vector<Case> cases = {
      {"moved", {Drawn(0, a), Drawn(1, b), Drawn(2, {700, 600, 50, 50})}, {c, {700, 600, 50, 50}}, {a}},
      {"went", {Drawn(0, a), Drawn(1, b)}, {c}, {a}},
      {"appeared", {Drawn(0, a), Drawn(1, b), Drawn(2, c), Drawn(3, {300, 300, 10, 10})}, {{300, 300, 10, 10}}, {a}},
      {"recoloured", {Drawn(0, a), {images[1], b, b, {1, 0, 0, 1}, 0}, Drawn(2, c)}, {b}, {c}},
      {"looks different", {Drawn(0, a), Drawn(1, b), {images[2], c, c, engine::Color::White(), 7}}, {c}, {a}},
      // Equal, but now drawn under the first: where they overlap, the other one shows.
      {"raised in the order", {Drawn(1, b), Drawn(0, a), Drawn(2, c)}, {{120, 120, 30, 30}}, {c}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const auto regions = Compare(test.next);
    ASSERT_TRUE(regions);
    for (const Rect& r : test.marked) EXPECT_TRUE(Covers(*regions, r));
    for (const Rect& r : test.untouched) EXPECT_FALSE(Covers(*regions, r));
  }
}

TEST_F(FrameDiffTest, ADestroyedGraphicMarksWhereItWas) {
  engine::Destroy(&images[2]->gameObject());
  rt.Step();
  const auto regions = Compare({frame[0], frame[1]});
  ASSERT_TRUE(regions);
  EXPECT_TRUE(Covers(*regions, {600, 600, 50, 50}));
}

TEST_F(FrameDiffTest, ANewScreenSizeOrAChangeOfMostOfTheScreenIsDrawnWhole) {
  EXPECT_FALSE(Compare(frame, {800, 600}));
  const Rect most{0, 0, 900, 900};
  EXPECT_FALSE(Compare({Drawn(0, most), frame[1], frame[2]}));
  diff.Forget();
  EXPECT_FALSE(Compare(frame));
}

TEST(MergeRects, NeighboursMergeAndFarApartPiecesStaySeparate) {
  std::vector<Rect> rects = {{0, 0, 10, 10}, {5, 5, 10, 10}, {500, 500, 10, 10}};
  engine::MergeRects(rects);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0], (Rect{0, 0, 15, 15}));
  EXPECT_EQ(rects[1], (Rect{500, 500, 10, 10}));
}

}  // namespace
