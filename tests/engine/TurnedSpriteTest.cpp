// A turned picture is made at the rect's exchanged size and turned clockwise, so it fills the
// rect without being stretched out of its proportions.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Resources.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/PngImage.h"
#include "support/TempDir.h"

namespace {

using engine::Color;

bool IsRed(Color c) { return c.r > 0.9f && c.b < 0.1f; }
bool IsBlue(Color c) { return c.b > 0.9f && c.r < 0.1f; }

TEST(TurnedSprite, EachQuarterTurnMovesTheTopOfThePictureClockwise) {
  testsupport::TempDir dir;
  // Portrait, red above blue.
  const engine::SpriteAsset picture{
      .name = "Image/tall",
      .file = dir.Write("tall.svg",
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"80\"><rect width=\"40\" "
                        "height=\"40\" fill=\"#ff0000\"/><rect y=\"40\" width=\"40\" height=\"40\" fill=\"#0000ff\"/></svg>"),
      .vector = true};
  engine::sdl::OffscreenSurface surface{200, 200};
  engine::sdl::SdlRenderer& renderer = surface.renderer();
  struct Case {
    int quarterTurns;
    engine::Rect rect;
    int redX, redY, blueX, blueY;  // lower-left origin, like the rect
  };
  const Case cases[] = {
      {0, {0, 0, 80, 160}, 40, 120, 40, 40},  // upright: red on top
      {1, {0, 0, 160, 80}, 120, 40, 40, 40},  // a quarter turn: red on the right
      {2, {0, 0, 80, 160}, 40, 40, 40, 120},  // half a turn: red below
      {3, {0, 0, 160, 80}, 40, 40, 120, 40},  // three quarters: red on the left
  };
  for (const Case& c : cases) {
    renderer.BeginFrame(surface.size(), Color::White());
    renderer.DrawSprite(picture, c.rect, Color::White(), c.quarterTurns);
    renderer.EndFrame();
    const std::string file = dir.File("shot.png");
    ASSERT_TRUE(renderer.SavePng(file));
    const auto image = engine::sdl::ReadPng(file);
    ASSERT_TRUE(image);
    EXPECT_TRUE(IsRed(image->At(c.redX, c.redY))) << c.quarterTurns << " turns";
    EXPECT_TRUE(IsBlue(image->At(c.blueX, c.blueY))) << c.quarterTurns << " turns";
    // The turned picture fills its rect: the far corner of the rect is covered, the space
    // beyond it is not.
    const int right = static_cast<int>(c.rect.width) - 2, top = static_cast<int>(c.rect.height) - 2;
    EXPECT_FALSE(image->At(right, top) == Color::White()) << c.quarterTurns << " turns";
    EXPECT_EQ(image->At(right + 4, top + 4), Color::White()) << c.quarterTurns << " turns";
  }
}

}  // namespace
