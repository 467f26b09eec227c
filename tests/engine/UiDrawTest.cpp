// What the draw stage asks of the renderer: order, sorting layers, group alpha, clipping,
// images with and without sprites, text, and no redraw while nothing changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"
#include "support/TempDir.h"
#include "support/UiScene.h"

using namespace engine;
using testsupport::DrawCall;
using testsupport::UiScene;
using Names = std::vector<std::string>;

namespace {

// Builds small canvases and reads back what the recording renderer was asked to draw. Pictures are
// recognised by their sprite names.
class DrawTest : public ::testing::Test {
 protected:
  UiScene ui;
  // Initialised from the scene, so it has to be declared after it.
  testsupport::RecordingRenderer& renderer = ui.UseRecordingRenderer();
  testsupport::TempDir files;

  Sprite MakeSprite(const std::string& name, const std::string& contents = "picture") const {
    auto sprite = std::make_shared<SpriteAsset>();
    sprite->name = name;
    // The file is really written, since an image whose file is missing is not drawn.
    sprite->file = files.Write(name, contents);
    return sprite;
  }
  // A box drawn as the sprite named `name`.
  GameObject& Picture(GameObject& parent, const std::string& name, Rect rect) const {
    GameObject& box = UiScene::Box(parent, name, rect);
    box.GetComponent<Image>()->SetSprite(MakeSprite(name));
    return box;
  }
  static void Layer(GameObject& o, int order) {
    auto* layer = o.AddComponent<SortingLayer>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(order);
  }
};

// Order decides first and hierarchy second: -1, then the two plain pictures at 0, then 1, then 2.
// "Layer1" is created last yet precedes "Layer2", and "Layer2Child", with no layer of its own, is
// drawn along with its parent.
TEST_F(DrawTest, HierarchyOrderWithSortingLayersAboveAndBelowOrderZero) {
  ui.Build([&](GameObject& canvas) {
    Layer(Picture(canvas, "Below", {0, 0, 10, 10}), -1);
    Picture(canvas, "Base1", {0, 0, 10, 10});
    GameObject& two = Picture(canvas, "Layer2", {0, 0, 10, 10});
    Layer(two, 2);
    Picture(two, "Layer2Child", {0, 0, 10, 10});
    Picture(canvas, "Base2", {0, 0, 10, 10});
    Layer(Picture(canvas, "Layer1", {0, 0, 10, 10}), 1);
  });
  EXPECT_EQ(renderer.DrawnNames(), (Names{"Below", "Base1", "Base2", "Layer1", "Layer2", "Layer2Child"}));
}

TEST_F(DrawTest, GroupAlphaMultipliesDownTheTreeUnlessAGroupIgnoresItsParents) {
  Image *inner = nullptr, *own = nullptr, *hidden = nullptr;
  ui.Build([&](GameObject& canvas) {
    GameObject& outer = UiScene::Box(canvas, "Outer", {0, 0, 100, 100}, false);
    outer.AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    GameObject& middle = UiScene::Box(outer, "Middle", {0, 0, 100, 100}, false);
    middle.AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    inner = UiScene::Box(middle, "Inner", {0, 0, 10, 10}).GetComponent<Image>();
    inner->SetColor({1, 0, 0, 0.8f});
    GameObject& fresh = UiScene::Box(outer, "Fresh", {0, 0, 10, 10});
    auto* group = fresh.AddComponent<CanvasGroup>();
    // Cuts this group off from the outer 0.5, so its image is drawn at 0.9 and not at 0.45.
    group->ignoreParentGroups = true;
    group->SetAlpha(0.9f);
    own = fresh.GetComponent<Image>();
    hidden = UiScene::Box(outer, "Hidden", {0, 0, 10, 10}).GetComponent<Image>();
    hidden->SetColor(Color::Clear());
  });
  const std::vector<DrawCall> drawn = renderer.Drawn();
  ASSERT_EQ(drawn.size(), 2u) << "a clear image draws nothing";
  // 0.5 from each of the two groups times the image's own 0.8 gives 0.2; red stays at 1, so alpha
  // alone is scaled.
  EXPECT_FLOAT_EQ(drawn[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(drawn[0].color.r, 1);
  EXPECT_FLOAT_EQ(drawn[1].color.a, 0.9f);
}

TEST_F(DrawTest, ContentUnderAScrollViewportIsClippedToIt) {
  ui.Build([&](GameObject& canvas) {
    GameObject& view = Picture(canvas, "View", {100, 100, 400, 300});
    GameObject& viewport = UiScene::Box(view, "Viewport", {0, 0, 400, 300}, false);
    // The content starts 300 below the viewport, so its heights 300 to 600 are the ones in view.
    // "Visible" lands at 100 to 200 in the viewport, "Partly" at -50 to 50, and "Outside" at -300
    // to -200.
    GameObject& content = UiScene::Box(viewport, "Content", {0, -300, 400, 600}, false);
    Picture(content, "Visible", {0, 400, 400, 100});   // inside the viewport
    Picture(content, "Partly", {0, 250, 400, 100});    // across its lower edge
    Picture(content, "Outside", {0, 0, 400, 100});     // below it
    auto* scroll = view.AddComponent<ScrollRect>();
    scroll->viewport = &viewport.transform();
    scroll->content = &content.transform();
    scroll->vertical = false;  // keep the content where it was put
    Picture(canvas, "After", {600, 100, 10, 10});
  });
  // "Outside" never reaches the renderer at all, rather than being drawn and cut off by the clip.
  EXPECT_EQ(renderer.DrawnNames(), (Names{"View", "Visible", "Partly", "After"}));
  // Keeps the clip changes and sprites in call order, to show that one clip surrounds both
  // children while the view itself and the later picture stay outside it.
  std::vector<std::string> sequence;
  for (const DrawCall& c : renderer.calls()) {
    if (c.kind == DrawCall::Kind::Clip) sequence.push_back(c.clipOn ? "clip" : "unclip");
    if (c.kind == DrawCall::Kind::Sprite) sequence.push_back(c.what);
  }
  EXPECT_EQ(sequence, (Names{"View", "clip", "Visible", "Partly", "unclip", "After"}));
  const auto clip = std::find_if(renderer.calls().begin(), renderer.calls().end(), [](const DrawCall& c) { return c.kind == DrawCall::Kind::Clip; });
  // The viewport sits at the origin of a view placed at 100, 100, so the clip is given in screen
  // coordinates, not in the parent's.
  EXPECT_EQ(clip->rect, (Rect{100, 100, 400, 300}));
}

TEST_F(DrawTest, ImagesDrawAsFillSpriteOrNineSliceAndMissingFilesAreSkippedAndLoggedOnce) {
  LogCapture log;
  Image *plain = nullptr, *sliced = nullptr, *missing = nullptr, *fitted = nullptr;
  ui.Build([&](GameObject& canvas) {
    plain = UiScene::Box(canvas, "Plain", {0, 0, 10, 10}).GetComponent<Image>();
    plain->SetColor({0, 0, 1, 1});
    sliced = Picture(canvas, "panel", {0, 0, 10, 10}).GetComponent<Image>();
    sliced->type = ImageType::Sliced;
    sliced->pixelsPerUnitMultiplier = 2;
    missing = UiScene::Box(canvas, "Missing", {0, 0, 10, 10}).GetComponent<Image>();
    auto gone = std::make_shared<SpriteAsset>();
    gone->name = "gone";
    // Just a path: no file is written there, which makes this the missing picture.
    gone->file = files.File("gone.png");
    missing->SetSprite(gone);
    fitted = UiScene::Box(canvas, "Fitted", {0, 0, 100, 100}).GetComponent<Image>();
    fitted->SetSprite(MakeSprite("wide.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 100\"></svg>"));
    fitted->preserveAspect = true;
  });
  const std::vector<DrawCall> drawn = renderer.Drawn();
  // Four images were built; the one without its file asks for no draw.
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].kind, DrawCall::Kind::Fill);
  EXPECT_EQ(drawn[0].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(drawn[1].kind, DrawCall::Kind::NineSlice);
  EXPECT_FLOAT_EQ(drawn[1].size, 0.5f) << "two sprite pixels per unit: borders half as large";
  // A 2:1 picture in a 100 by 100 box becomes 100 by 50, leaving 25 above and below.
  EXPECT_EQ(drawn[2].rect, (Rect{0, 25, 100, 50})) << "proportions kept, centred";
  // The new colour marks the scene as changed, so the next step draws again and meets the missing
  // file a second time. The log must still hold one line about it.
  missing->SetColor({1, 1, 1, 0.5f});
  ui.runtime().Step();
  EXPECT_EQ(renderer.Drawn().size(), 3u);
  EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(), [](const LogLine& l) { return l.message.find("gone.png") != std::string::npos; }), 1);
}

// Tiles: whole tiles only, each stretched a little to fill the rect; a turn goes with every
// tile, and a picture that keeps its proportions swaps them when it is turned.
TEST_F(DrawTest, TiledAndTurnedImagesKeepTheirPicturesProportions) {
  Image *tiled = nullptr, *fitted = nullptr;
  ui.Build([&](GameObject& canvas) {
    // 290 over a tile of 100 is 2.9, which becomes three columns of about 96.7 each; 95 becomes
    // one row at full height. With the fitted image that makes four draws.
    tiled = Picture(canvas, "stone", {0, 0, 290, 95}).GetComponent<Image>();
    tiled->type = ImageType::Tiled;
    tiled->tileSize = {100, 100};
    tiled->SetQuarterTurns(1);
    fitted = UiScene::Box(canvas, "Fitted", {0, 0, 100, 100}).GetComponent<Image>();
    fitted->SetSprite(MakeSprite("wide.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 100\"></svg>"));
    fitted->preserveAspect = true;
    fitted->SetQuarterTurns(3);
  });
  const std::vector<DrawCall> drawn = renderer.Drawn();
  ASSERT_EQ(drawn.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(drawn[i].rect.x, i * 290.0f / 3, 0.01f);
    EXPECT_NEAR(drawn[i].rect.width, 290.0f / 3, 0.01f);
    EXPECT_FLOAT_EQ(drawn[i].rect.height, 95);
    EXPECT_EQ(drawn[i].quarterTurns, 1);
  }
  // After a three-quarter turn the 2:1 picture counts as 1:2, so it takes 50 by 100 of the box
  // with 25 free on each side.
  EXPECT_EQ(drawn[3].rect, (Rect{25, 0, 50, 100})) << "a wide picture turned upright";
  EXPECT_EQ(drawn[3].quarterTurns, 3);
}

TEST_F(DrawTest, TextDrawsWithItsStyleAndShrinksToFitWhenAsked) {
  Text* label = nullptr;
  ui.Build([&](GameObject& canvas) {
    label = UiScene::Box(canvas, "Label", {0, 0, 100, 60}, false).AddComponent<Text>();
    label->SetText("abcdefghij");  // 10 characters: 5 × the font size wide
    label->SetFontSize(40);
    label->SetColor({0, 1, 0, 1});
  });
  ASSERT_EQ(renderer.Drawn().size(), 1u);
  EXPECT_EQ(renderer.Drawn()[0].what, "abcdefghij");
  EXPECT_FLOAT_EQ(renderer.Drawn()[0].size, 40);
  EXPECT_EQ(renderer.Drawn()[0].color, (Color{0, 1, 0, 1}));
  struct Case {
    float min;
    float drawn;
  } cases[] = {{10, 20}, {30, 30}};
  for (const Case& c : cases) {
    label->SetAutoShrink(true, c.min);
    ui.runtime().Step();
    EXPECT_FLOAT_EQ(renderer.Drawn()[0].size, c.drawn) << "minimum " << c.min;
  }
  EXPECT_FLOAT_EQ(label->fontSize(), 40) << "the set size stays";
  ui.runtime().platform().SetScreenSize({1280, 720});
  ui.runtime().Step();
  // The minimum of 30 from the last case still holds, and 720 is two thirds of 1080, so the text
  // is drawn at 20 pixels.
  EXPECT_FLOAT_EQ(renderer.Drawn()[0].size, 30 * 2.0f / 3) << "drawn in screen pixels at the canvas's scale";
}

TEST_F(DrawTest, LetterboxShowsTheCanvasClearColourAndIdleFramesDrawNothing) {
  ui.runtime().platform().SetScreenSize({2340, 1080});
  ui.Build([&](GameObject& canvas) { canvas.GetComponent<Canvas>()->clearColor = {0.1f, 0.2f, 0.3f, 1}; });
  ASSERT_FALSE(renderer.calls().empty());
  // The clear has to be the first call, since anything drawn before it would be painted over. It
  // covers the whole screen, including what lies beside the canvas.
  EXPECT_EQ(renderer.calls()[0].color, (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(renderer.calls()[0].rect, (Rect{0, 0, 2340, 1080}));
  const int frames = renderer.frames();
  // The pointer moves over an empty canvas, so there is input but nothing that changes the
  // picture, and the frame count must stand still over five steps.
  ui.runtime().MoveTo({5, 5});
  ui.runtime().Step(5);
  EXPECT_EQ(renderer.frames(), frames);
}

}  // namespace
