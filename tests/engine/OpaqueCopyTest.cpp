// Opaque parts of sprites are copied without blending in software drawing; what shows must not
// change: transparent corners still let the background through, and a faded sprite still mixes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Resources.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/PngImage.h"
#include "support/TempDir.h"

namespace {

using engine::Color;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Allows two steps of an 8-bit channel for rounding in blending and saving. Alpha is not compared.
bool Near(Color a, Color b) {
  constexpr float kTolerance = 2.0f / 255;
  return std::fabs(a.r - b.r) <= kTolerance && std::fabs(a.g - b.g) <= kTolerance && std::fabs(a.b - b.b) <= kTolerance;
}

class OpaqueCopyTest : public ::testing::Test {
 protected:
  // Must stay the first member: the initialisers of the two sprites below write their files
  // through it.
  testsupport::TempDir dir;
  // A blue panel with round corners, sliced 24 pixels in, and a blue square without any.
  engine::SpriteAsset panel{.name = "Image/panel",
                            .file = dir.Write("panel.svg",
                                              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"96\"><rect "
                                              "width=\"96\" height=\"96\" rx=\"30\" fill=\"#0000ff\"/></svg>"),
                            .vector = true,
                            .borderLeft = 24, .borderBottom = 24, .borderRight = 24, .borderTop = 24};
  engine::SpriteAsset square{.name = "Image/square",
                             .file = dir.Write("square.svg",
                                               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><rect "
                                               "width=\"64\" height=\"64\" fill=\"#0000ff\"/></svg>"),
                             .vector = true};

  // Draws on red twice (caches warm, as in play) and reads the second frame back.
  template <class Draw>
  engine::sdl::PixelImage DrawnOnRed(Draw draw) {
    engine::sdl::SdlRenderer& renderer = surface.renderer();
    for (int frame = 0; frame < 2; ++frame) {
      // Each frame has to start from plain red again. If the second were drawn over the first, a
      // half-faded blue sprite would be mixed in twice and give 0.75 blue instead of 0.5.
      renderer.BeginFrame(surface.size(), kRed);
      draw(renderer);
      renderer.EndFrame();
    }
    const std::string file = dir.File("shot.png");
    EXPECT_TRUE(renderer.SavePng(file));
    auto image = engine::sdl::ReadPng(file);
    EXPECT_TRUE(image);
    return image ? *image : engine::sdl::PixelImage{};
  }

  engine::sdl::OffscreenSurface surface{400, 300};
};

TEST_F(OpaqueCopyTest, APanelAtFullAlphaKeepsItsTransparentCornersAndSolidInside) {
  // The panel covers 50..350 × 50..250, and rows count from the bottom, so 248 is near the top
  // edge. Its corners are rounded with a radius of 30 and keep their size at scale 1. Pixel (51,
  // 51) is about 40 pixels from the centre of that rounding, so the sprite is transparent there,
  // while two pixels in from the middle of an edge it is solid.
  const auto image = DrawnOnRed([&](engine::sdl::SdlRenderer& r) { r.DrawNineSlice(panel, {50, 50, 300, 200}, 1, Color::White()); });
  EXPECT_TRUE(Near(image.At(200, 150), kBlue)) << "centre";
  EXPECT_TRUE(Near(image.At(52, 150), kBlue)) << "left edge, between the corners";
  EXPECT_TRUE(Near(image.At(200, 248), kBlue)) << "top edge, between the corners";
  EXPECT_TRUE(Near(image.At(51, 51), kRed)) << "the round corner shows the background";
  EXPECT_TRUE(Near(image.At(348, 248), kRed)) << "the opposite corner too";
  EXPECT_TRUE(Near(image.At(20, 20), kRed)) << "outside";
}

TEST_F(OpaqueCopyTest, FadedSpritesStillMixWithWhatLiesBeneath) {
  // A white tint leaves the sprite's colour alone, so only the alpha of 0.5 has an effect.
  const Color halfWhite{1, 1, 1, 0.5f};
  const auto image = DrawnOnRed([&](engine::sdl::SdlRenderer& r) {
    // The nine-slice and the plain sprite go through different draw calls, so both are faded here,
    // side by side without overlapping.
    r.DrawNineSlice(panel, {20, 20, 160, 160}, 1, halfWhite);
    r.DrawSprite(square, {220, 20, 160, 160}, halfWhite, 0);
  });
  // Half of the sprite's blue plus half of the red beneath. The sprites are opaque in their own
  // pixels, so copying them without regard to the tint's alpha would show pure blue.
  const Color mix{0.5f, 0, 0.5f, 1};
  EXPECT_TRUE(Near(image.At(100, 100), mix)) << "faded panel";
  EXPECT_TRUE(Near(image.At(300, 100), mix)) << "faded square";
}

}  // namespace
