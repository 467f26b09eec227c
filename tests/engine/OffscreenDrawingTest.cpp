/*
 * Draws a small UI scene through the engine into an offscreen surface, saves it as a PNG and
 * checks single pixels of the picture read back. The fixture writes its sprites to a temporary
 * folder and points Resources at it; then Build lays out the scene, Frame draws it and Shot
 * returns the image. The renderer's counters show whether text and sprites are reused between
 * drawings. The last test leaves the engine out and calls a renderer directly.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Ui/Ui.h"
#include "engine/Ui/UiDrawStage.h"
#include "engine/sdl/OffscreenPlatform.h"
#include "engine/sdl/OffscreenSurface.h"
#include "engine/sdl/PngImage.h"
#include "support/TempDir.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};

GameObject* Place(GameObject* parent, const char* name, Vector2 position, Vector2 size) {
  GameObject* object = parent->AddChild(name);
  object->transform().SetAnchoredPosition(position);
  object->transform().SetSizeDelta(size);
  return object;
}

// Counts the pixels with little red in a rectangle whose upper bounds are excluded. On the white
// panel that finds the black letters, while their pale, smoothed rims do not count.
int DarkPixels(const engine::sdl::PixelImage& image, int x0, int y0, int x1, int y1) {
  int dark = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) dark += image.At(x, y).r < 0.3f;
  }
  return dark;
}

// A scene drawn by the real draw stage into a 1920 × 1080 offscreen surface.
class OffscreenDrawingTest : public ::testing::Test {
 protected:
  OffscreenDrawingTest() {
    dir.Write("assets/Image/blue.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><rect width=\"64\" height=\"64\" "
              "fill=\"#0000ff\"/></svg>");
    // A frame 24 source pixels wide around a blue centre.
    dir.Write("assets/Image/frame.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"96\" height=\"96\"><rect width=\"96\" height=\"96\" "
              "fill=\"#ff0000\"/><rect x=\"24\" y=\"24\" width=\"48\" height=\"48\" fill=\"#0000ff\"/></svg>");
    engine::Resources::SetRoots(dir.File("user"), dir.File("assets"));
    // The border is given in source pixels: 24 on each side of the 96-pixel picture leave 48 for
    // the centre, just the blue square.
    engine::Resources::SetSpriteBorder("Image/frame", 24, 24, 24, 24);
    engine::Ui::Install(engine);
  }
  // The resource cache and roots are global and would otherwise still refer to this test's folder
  // after it is deleted.
  ~OffscreenDrawingTest() override {
    engine::Resources::ClearCache();
    engine::Resources::SetRoots("", "");
  }

  // Positions count from the middle of the canvas with y upwards, so {-500, 0} puts the centre of
  // Red at pixel (460, 540), and its size of 400 × 200 makes it span 260..660 × 440..640.
  void Build() {
    engine.LoadScene([this](engine::Scene& scene) {
      GameObject* canvas = scene.CreateRoot("Canvas");
      canvas->AddComponent<engine::Canvas>();
      Place(canvas, "Red", {-500, 0}, {400, 200})->AddComponent<engine::Image>()->SetColor(kRed);
      auto* blue = Place(canvas, "Blue", {-500, -300}, {128, 128})->AddComponent<engine::Image>();
      blue->SetSprite(engine::Resources::LoadSprite("Image/blue"));
      auto* frame = Place(canvas, "Frame", {400, -300}, {400, 200})->AddComponent<engine::Image>();
      frame->SetSprite(engine::Resources::LoadSprite("Image/frame"));
      frame->type = engine::ImageType::Sliced;
      GameObject* panel = Place(canvas, "Panel", {400, 0}, {800, 200});
      panel->AddComponent<engine::Image>()->SetColor(Color::White());
      GameObject* label = Place(panel, "Label", {0, 0}, {800, 200});
      // Anchors on opposite corners of the panel with a size delta of zero stretch the label over
      // the whole panel, in place of the size Place gave it.
      label->transform().SetAnchors({0, 0}, {1, 1});
      label->transform().SetSizeDelta({0, 0});
      text = label->AddComponent<engine::Text>();
      text->SetText("INLAY 你好");
      text->SetFontSize(96);
      text->SetColor({0, 0, 0, 1});
      text->SetAlignment(engine::TextAlignX::Center, engine::TextAlignY::Middle);
    });
  }

  // Failures here do not stop the test, as gtest's ASSERT macros cannot be used in a function that
  // returns a value. The caller gets an empty image instead, whose size must be checked before any
  // pixel is read.
  engine::sdl::PixelImage Shot() {
    const std::string file = dir.File("shot.png");
    EXPECT_TRUE(platform.renderer()->SavePng(file));
    auto image = engine::sdl::ReadPng(file);
    EXPECT_TRUE(image);
    return image ? *image : engine::sdl::PixelImage{};
  }

  testsupport::TempDir dir;
  // Declared before the engine, which is built on it, so the platform is also destroyed after the
  // engine.
  engine::sdl::OffscreenPlatform platform{1920, 1080};
  engine::Engine engine{platform};
  // Null until Build has run; the component belongs to the scene.
  engine::Text* text = nullptr;
};

TEST_F(OffscreenDrawingTest, DrawsImagesAndTextWhereTheLayoutPutsThem) {
  Build();
  ASSERT_TRUE(engine.Frame(1.0f / 60));
  const engine::sdl::PixelImage image = Shot();
  ASSERT_EQ(image.width, 1920);
  ASSERT_EQ(image.height, 1080);

  // Red 260..660 × 440..640, the blue sprite 396..524 × 176..304, the panel 960..1760 × 440..640,
  // the nine-sliced frame 1160..1560 × 140..340 with its 24-pixel border kept.
  const Color red = image.At(460, 540);
  EXPECT_NEAR(red.r, kRed.r, 0.01f);
  EXPECT_NEAR(red.g, kRed.g, 0.01f);
  const Color blue = image.At(460, 240);
  EXPECT_NEAR(blue.b, 1.0f, 0.02f);
  EXPECT_NEAR(blue.r, 0.0f, 0.02f);
  // Each point lies 10 pixels inside one edge of the frame, well within the 24-pixel border: 1170
  // is 1160 + 10, and 330 is 340 - 10.
  for (const auto& [x, y] : {std::pair{1170, 240}, {1550, 240}, {1360, 150}, {1360, 330}}) {
    EXPECT_NEAR(image.At(x, y).r, 1.0f, 0.02f) << x << "," << y;  // the border, on all four sides
  }
  // If the whole picture were stretched from 96 to 400 pixels, the left border would be 100 wide
  // and this point red.
  EXPECT_NEAR(image.At(1190, 240).b, 1.0f, 0.02f);  // 30 px in: the centre, not a stretched border
  EXPECT_NEAR(image.At(1360, 240).b, 1.0f, 0.02f);
  const Color background = image.At(100, 1000);
  EXPECT_NEAR(background.r, engine::Canvas().clearColor.r, 0.01f);
  EXPECT_NEAR(image.At(965, 445).r, 1.0f, 0.01f);  // the panel's corner, clear of the text
  // The Latin letters on the left half of the label and the Chinese ones (from a fallback
  // font, as the locale's font has none) on the right.
  EXPECT_GT(DarkPixels(image, 1000, 480, 1300, 600), 500);
  EXPECT_GT(DarkPixels(image, 1450, 480, 1720, 600), 500);
  // The lowest 20 rows of the panel stay free of letters, as the text is centred in its height.
  EXPECT_EQ(DarkPixels(image, 960, 440, 1760, 460), 0);
}

TEST_F(OffscreenDrawingTest, UnchangedTextIsNeverRenderedAgain) {
  Build();
  engine.Frame(1.0f / 60);
  const engine::sdl::RendererStats& stats = platform.sdlRenderer().stats();
  // Copied, because `stats` refers to the renderer's live counters, which the drawing below may
  // change.
  const uint64_t renders = stats.textRenders, loads = stats.spriteLoads;
  // One render for the one Text, although its letters come from two fonts.
  EXPECT_EQ(renders, 1u);

  // Every pixel drawn anew each time, the text included.
  auto& stage = static_cast<engine::UiDrawStage&>(*engine.drawStage());
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(stage.DrawWith(platform.sdlRenderer(), true));
  EXPECT_EQ(stats.textRenders, renders);
  EXPECT_EQ(stats.spriteLoads, loads);

  text->SetText("CHANGED");
  engine.Frame(1.0f / 60);
  // New text costs exactly one more render.
  EXPECT_EQ(stats.textRenders, renders + 1);
}

TEST(OffscreenSurface, AnUndecodableSpriteIsReportedOnceAndDrawsNothing) {
  testsupport::TempDir dir;
  engine::SpriteAsset broken{.name = "Image/broken", .file = dir.Write("broken.svg", "not a picture"), .vector = true};
  engine::SpriteAsset truncated{.name = "Image/cut", .file = dir.Write("cut.png", "\x89PNG\r\n"), .vector = false};
  engine::sdl::OffscreenSurface surface(64, 64);
  engine::sdl::SdlRenderer& renderer = surface.renderer();
  engine::LogCapture log;
  // Nine draws in all, six of the broken sprite at two sizes and three of the cut one, may log
  // only two warnings. A failed load must therefore be remembered per sprite, not tried again for
  // each frame or size.
  for (int frame = 0; frame < 3; ++frame) {
    renderer.BeginFrame(surface.size(), Color::White());
    renderer.DrawSprite(broken, {0, 0, 64, 64}, Color::White(), 0);
    renderer.DrawSprite(broken, {0, 0, 200, 200}, Color::White(), 0);
    renderer.DrawNineSlice(truncated, {0, 0, 64, 64}, 1, Color::White());
    renderer.EndFrame();
  }
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "Cannot load the sprite \"Image/broken\""));
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "not an SVG picture"));
  EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "Cannot load the sprite \"Image/cut\""));

  const std::string file = dir.File("white.png");
  ASSERT_TRUE(renderer.SavePng(file));
  // This pixel lies inside every rectangle drawn above, so white here means that neither sprite
  // left a mark.
  EXPECT_EQ(engine::sdl::ReadPng(file)->At(32, 32), Color::White());
}

}  // namespace
