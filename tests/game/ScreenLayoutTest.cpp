// Every screen in every language at every screen size, drawn by the real renderer: each text fits
// the rect it is drawn in, no control lies over another or is partly hidden, every control a
// player can reach is big enough to touch and its icon large enough to read, the star panel
// covers no screen's panel and the blocks on the board stay on it. The pictures go to a folder
// named in the output, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/StateDump.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/DrawOrder.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"
#include "engine/sdl/OffscreenSurface.h"
#include "support/game/GameScreens.h"
#include "support/game/LiveGame.h"

namespace {

using engine::Rect;
using engine::Vector2;
using testsupport::LiveGame;
using testsupport::ScreenCase;

struct ScreenSize {
  const char* name;
  Vector2 pixels;
  float density;  // drawable pixels per CSS pixel
};

// Three desktop windows and a phone held sideways, 844 × 390 CSS pixels at 3×.
const ScreenSize kSizes[] = {
    {"1920x1080", {1920, 1080}, 1},
    {"1280x720", {1280, 720}, 1},
    {"1366x768", {1366, 768}, 1},
    {"Phone844x390", {2532, 1170}, 3},
};

constexpr float kMinTouchUnits = 88;       // at the desktop sizes
constexpr float kMinTouchCssPixels = 48;   // on a phone, where a finger meets CSS pixels
constexpr float kPixelTolerance = 1;       // rounding of measured text and rects
// A control's icon, to be made out at a glance.
constexpr float kMinIconUnits = 36;        // at the desktop sizes
constexpr float kMinIconCssPixels = 15;    // on a phone

struct LayoutCase {
  ScreenSize size;
  int language;
};

// The locales in the order of the language panel, which the stored choice counts by.
const char* kLanguageTags[] = {"zh_Hans", "en", "zh_Hant", "ja", "ko", "fr", "de", "es",
                               "pt", "ru", "it", "nl", "pl", "tr", "vi", "id"};
std::string CaseName(const LayoutCase& c) {
  return std::string(c.size.name) + "_" + kLanguageTags[c.language];
}

std::filesystem::path ShotFolder() { return std::filesystem::path(INLAY_LAYOUT_SHOTS); }

// One drawing surface per screen size for the whole run: its fonts and pictures load once.
engine::sdl::OffscreenSurface& SurfaceFor(const ScreenSize& size) {
  static std::map<std::string, std::unique_ptr<engine::sdl::OffscreenSurface>> surfaces;
  auto& surface = surfaces[size.name];
  if (!surface) surface = std::make_unique<engine::sdl::OffscreenSurface>(static_cast<int>(size.pixels.x), static_cast<int>(size.pixels.y));
  return *surface;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - kPixelTolerance && inner.y >= outer.y - kPixelTolerance &&
         inner.xMax() <= outer.xMax() + kPixelTolerance && inner.yMax() <= outer.yMax() + kPixelTolerance;
}

float Area(const Rect& r) { return std::max(0.0f, r.width) * std::max(0.0f, r.height); }

// A drawn control: its rect on the screen, cut to its scroll view's viewport.
struct Control {
  std::string path;
  Rect rect;
  Rect visible;
};

class LayoutCheck {
 public:
  LayoutCheck(const ScreenCase& screen, const LayoutCase& layout, engine::Platform& platform)
      : screen_(screen), layout_(layout), renderer_(*platform.renderer()), density_(platform.PixelDensity()) {
    order_.Build(*engine::Scene::Active());
  }

  void TextsFit() {
    for (const engine::DrawNode& node : order_.nodes()) {
      auto* text = dynamic_cast<engine::Text*>(node.graphic);
      if (!text || text->text().empty() || text->FinalColor(node.alpha).a <= 0) continue;
      const Rect rect = text->TextArea(text->transform().worldRect());
      if (node.clipped && !Contains(node.clip, rect)) continue;  // scrolled partly out of view
      const float scale = std::abs(text->transform().lossyScale().y);
      engine::TextStyle style;
      style.fontSize = text->FittedFontSize(renderer_, {rect.width / scale, rect.height / scale}, scale) * scale;
      style.wrap = text->wrap();
      style.bold = text->bold();
      style.language = text->language();
      const Vector2 measured = renderer_.MeasureText(text->text(), style, rect.width);
      EXPECT_TRUE(measured.x <= rect.width + kPixelTolerance && measured.y <= rect.height + kPixelTolerance)
          << Where() << text->gameObject().Path() << " \"" << text->text() << "\" needs " << measured.x << " x "
          << measured.y << " in " << rect.width << " x " << rect.height;
    }
  }

  // The blocks stored on the board are drawn on it, never over its edge.
  void BoardArtOnTheBoard() {
    const engine::GameObject* board = engine::GameObject::FindWithTag("InvenPanel");
    const engine::GameObject* stored = engine::GameObject::FindWithTag("DropParent");
    if (!board || !stored) return;
    const Rect frame = board->transform().worldRect();
    const std::string prefix = stored->Path() + "/";
    for (const engine::DrawNode& node : order_.nodes()) {
      const engine::GameObject& object = node.graphic->gameObject();
      if (!object.Path().starts_with(prefix)) continue;
      EXPECT_TRUE(Contains(frame, object.transform().worldRect())) << Where() << object.Path() << " reaches past the board";
    }
  }

  // The star panel, drawn above every screen, covers no panel of one.
  void StarPanelClear() {
    const engine::GameObject* stars = engine::GameObject::Find("StarInfoUI");
    if (!stars) return;
    const std::string prefix = stars->Path() + "/";
    std::vector<Rect> parts;
    for (const char* part : {"ImageBg", "ButtonAddStar"}) parts.push_back(stars->FindChild(part)->transform().worldRect());
    for (const engine::DrawNode& node : order_.nodes()) {
      const auto* image = dynamic_cast<const engine::Image*>(node.graphic);
      const engine::GameObject& object = node.graphic->gameObject();
      if (!image || !image->sprite() || image->sprite()->name != "Image/ui/panel" || object.Path().starts_with(prefix)) continue;
      for (const Rect& part : parts) {
        EXPECT_LE(Area(part.Intersect(object.transform().worldRect())), kPixelTolerance)
            << Where() << "the star panel lies over " << object.Path();
      }
    }
  }

  // Every control the pointer reaches is whole: none lies over another, none is partly hidden,
  // and each is big enough for a finger.
  void ControlsClearAndTouchable() {
    const std::vector<Control> controls = ReachableControls();
    for (size_t i = 0; i < controls.size(); ++i) {
      const Control& c = controls[i];
      const float side = std::min(c.rect.width, c.rect.height);
      if (density_ > 1) {
        EXPECT_GE(side / density_ + kPixelTolerance, kMinTouchCssPixels)
            << Where() << c.path << " is " << side / density_ << " CSS pixels across";
      } else {
        EXPECT_GE(side / CanvasScale() + kPixelTolerance, kMinTouchUnits)
            << Where() << c.path << " is " << side / CanvasScale() << " units across";
      }
      smallestCssPixels_ = std::min(smallestCssPixels_, side / density_);
      IconLegible(c);
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const Control& d = controls[j];
        if (d.path.starts_with(c.path + "/") || c.path.starts_with(d.path + "/")) continue;
        EXPECT_LE(Area(c.visible.Intersect(d.visible)), kPixelTolerance) << Where() << c.path << " overlaps " << d.path;
      }
    }
  }

 private:
  std::string Where() const {
    return std::string(screen_.name) + " in " + kLanguageTags[layout_.language] + " at " + layout_.size.name + ": ";
  }

  // The icon a control shows (its child "Icon"), if any, is large enough to read.
  void IconLegible(const Control& c) {
    for (const engine::DrawNode& node : order_.nodes()) {
      const engine::GameObject& object = node.graphic->gameObject();
      if (object.Path() != c.path + "/Icon" || node.alpha <= 0) continue;
      const Rect rect = object.transform().worldRect();
      const float side = std::min(rect.width, rect.height);
      if (density_ > 1) {
        EXPECT_GE(side / density_ + kPixelTolerance, kMinIconCssPixels)
            << Where() << object.Path() << " is " << side / density_ << " CSS pixels across";
      } else {
        EXPECT_GE(side / CanvasScale() + kPixelTolerance, kMinIconUnits)
            << Where() << object.Path() << " is " << side / CanvasScale() << " units across";
      }
    }
  }

  float CanvasScale() const { return engine::Canvas::ScaleFactorFor(layout_.size.pixels); }

  // The controls of the state dump that some point of them reaches. A control reached at its
  // centre but not near every corner is partly covered by whatever is hit there instead.
  std::vector<Control> ReachableControls() {
    std::vector<Control> reachable;
    const nlohmann::json controls = engine::StateDump::Build()["controls"];
    for (const auto& [path, r] : controls.items()) {
      Control c{path, {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()}, {}};
      c.visible = VisiblePart(c);
      if (Area(c.visible) <= kPixelTolerance) continue;
      const float insetX = c.visible.width * 0.1f, insetY = c.visible.height * 0.1f;
      const Vector2 probes[] = {c.visible.center(),
                                {c.visible.x + insetX, c.visible.y + insetY},
                                {c.visible.xMax() - insetX, c.visible.y + insetY},
                                {c.visible.x + insetX, c.visible.yMax() - insetY},
                                {c.visible.xMax() - insetX, c.visible.yMax() - insetY}};
      std::vector<std::string> others;
      for (const Vector2 probe : probes) {
        const engine::GameObject* hit = order_.Raycast(probe);
        if (!hit || !hit->Path().starts_with(c.path)) others.push_back(hit ? hit->Path() : "nothing");
      }
      if (others.size() == std::size(probes)) continue;  // under a screen that covers it
      EXPECT_TRUE(others.empty()) << Where() << c.path << " is partly covered by " << others.front();
      reachable.push_back(std::move(c));
    }
    return reachable;
  }

  // Inside a scroll view only the part within its viewport shows.
  Rect VisiblePart(const Control& c) const {
    for (const engine::DrawNode& node : order_.nodes()) {
      if (!node.clipped || !node.graphic->gameObject().Path().starts_with(c.path)) continue;
      return c.rect.Intersect(node.clip);
    }
    return c.rect;
  }

  const ScreenCase& screen_;
  LayoutCase layout_;
  engine::Renderer& renderer_;
  engine::DrawOrder order_;
  float density_;
  float smallestCssPixels_ = std::numeric_limits<float>::infinity();

 public:
  // The side of the smallest control reached, in CSS pixels: what a finger meets.
  float smallestCssPixels() const { return smallestCssPixels_; }
};

class ScreenLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(ScreenLayout, EveryScreenFitsItsTextsAndKeepsItsControlsApartAndTouchable) {
  const LayoutCase layout = GetParam();
  engine::sdl::OffscreenSurface& surface = SurfaceFor(layout.size);
  const std::filesystem::path folder = ShotFolder() / layout.size.name / kLanguageTags[layout.language];
  std::filesystem::create_directories(folder);
  std::cout << "Screenshots in " << folder.string() << "\n";
  float smallest = std::numeric_limits<float>::infinity();
  for (const ScreenCase& screen : testsupport::GameScreens()) {
    LiveGame live(layout.size.pixels, testsupport::ScreenPrefs(screen, "\"LanguageIndex\": " + std::to_string(layout.language)),
                  {}, {}, {.pixelDensity = layout.size.density});
    live.runtime().platform().SetRenderer(&surface.renderer());
    screen.open(live);
    live.runtime().MoveTo({2, 2});
    live.runtime().Step(3);
    EXPECT_TRUE(surface.renderer().SavePng((folder / (std::string(screen.name) + ".png")).string()));
    LayoutCheck check(screen, layout, live.runtime().platform());
    check.TextsFit();
    check.BoardArtOnTheBoard();
    check.StarPanelClear();
    check.ControlsClearAndTouchable();
    smallest = std::min(smallest, check.smallestCssPixels());
  }
  std::cout << "Smallest control reached: " << smallest << " CSS pixels across\n";
}

std::vector<LayoutCase> Cases() {
  std::vector<LayoutCase> cases;
  for (const ScreenSize& size : kSizes) {
    for (int language = 0; language < static_cast<int>(std::size(kLanguageTags)); ++language) {
#ifdef INLAY_LAYOUT_SUBSET
      // Under the sanitizers: the longest texts and the widest script, at the largest and the
      // smallest screen.
      constexpr int kGerman = 6, kJapanese = 3;
      const bool wanted = (language == kGerman || language == kJapanese) && (size.density > 1 || size.pixels.x == 1920);
      if (!wanted) continue;
#endif
      cases.push_back({size, language});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, ScreenLayout, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return CaseName(info.param); });

}  // namespace
