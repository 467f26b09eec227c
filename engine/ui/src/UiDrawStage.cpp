#include "engine/Ui/UiDrawStage.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/LayoutPass.h"

namespace engine {
namespace {

// Graphics this large may hide others (backdrops, panels); smaller ones are not asked.
constexpr float kOccluderShare = 1.0f / 32;
constexpr size_t kMostOccluders = 8;

// The first root canvas's clear colour.
Color ClearColor(const Scene& scene) {
  for (int i = 0; i < scene.rootCount(); ++i) {
    if (const Canvas* canvas = scene.GetRoot(i)->GetComponent<Canvas>()) return canvas->clearColor;
  }
  return Canvas::kDefaultClearColor;
}

float Area(const Rect& r) { return r.width > 0 && r.height > 0 ? r.width * r.height : 0; }

// The whole pixels `r` touches, with one to spare around it for the renderers' rounding.
Rect OuterPixels(const Rect& r) {
  const float x = std::floor(r.x) - 1, y = std::floor(r.y) - 1;
  return {x, y, std::ceil(r.xMax()) + 1 - x, std::ceil(r.yMax()) + 1 - y};
}

// The whole pixels inside `r`.
Rect InnerPixels(const Rect& r) {
  const float x = std::ceil(r.x), y = std::ceil(r.y);
  return {x, y, std::floor(r.xMax()) - x, std::floor(r.yMax()) - y};
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

bool UiDrawStage::Draw() {
  Platform& platform = engine_.platform();
  LayoutPass::Run(engine_.scene(), platform.ScreenSize(), platform.PixelDensity());
  Renderer* renderer = platform.renderer();
  if (!renderer || !platform.WantsPicture()) return false;
  return DrawWith(*renderer);
}

bool UiDrawStage::DrawWith(Renderer& renderer, bool whole) {
  const Scene& scene = engine_.scene();
  const Vector2 screen = engine_.platform().ScreenSize();
  const Color clear = ClearColor(scene);
  order_.Build(scene);
  // A frame with graphics the last did not draw (a screen opening, the first frame) may need
  // art not made yet: the gathering pass asks for it, and it is made side by side.
  renderer.SetScreenSize(screen);
  const bool keeps = renderer.KeepsPicture();
  const uint64_t signature = GraphicsSignature();
  const bool prefetch = signature != lastSignature_;
  if (prefetch) renderer.BeginPrefetch();
  Gather(renderer, screen, prefetch, keeps);
  if (prefetch) renderer.EndPrefetch();
  lastSignature_ = signature;

  const bool partial = keeps && !whole && renderer.PictureIntact() && clear == lastClear_ &&
                       diff_.Compare(drawn_, screen, regions_);
  lastClear_ = clear;
  if (partial && regions_.empty()) {
    diff_.Remember(drawn_, screen);
    return false;  // nothing changed on screen
  }
  if (partial) {
    renderer.BeginPartialFrame(screen);
    for (const Rect& region : regions_) {
      renderer.BeginRegion(region, clear);
      DrawShown(renderer, &region);
    }
  } else {
    renderer.BeginFrame(screen, clear);
    DrawShown(renderer, nullptr);
  }
  renderer.EndFrame();
  if (keeps) diff_.Remember(drawn_, screen);
  return true;
}

void UiDrawStage::Gather(Renderer& renderer, Vector2 screen, bool prefetch, bool keeps) {
  shown_.clear();
  drawn_.clear();
  occluders_.clear();
  const Rect whole{0, 0, screen.x, screen.y};
  const float occluderArea = kOccluderShare * Area(whole);
  const std::vector<DrawNode>& nodes = order_.nodes();
  for (size_t i = nodes.size(); i-- > 0;) {
    const DrawNode& node = nodes[i];
    Graphic& graphic = *node.graphic;
    const Color color = graphic.FinalColor(node.alpha);
    if (color.a <= 0) continue;
    const Rect rect = graphic.transform().worldRect();
    if (node.clipped && rect.Intersect(node.clip).width <= 0) continue;  // scrolled out of view
    Rect bounds = OuterPixels(graphic.DrawnBounds(renderer, rect));
    if (node.clipped) bounds = bounds.Intersect(OuterPixels(node.clip));
    bounds = bounds.Intersect(whole);
    if (Area(bounds) <= 0 || Covered(bounds)) continue;
    if (prefetch) graphic.Draw(renderer, rect, color);
    shown_.push_back(&node);
    // What a graphic looks like matters only to a frame compared with the last.
    drawn_.push_back({Ref<Graphic>(&graphic), rect, bounds, color, keeps ? graphic.Appearance() : 0});
    if (color.a >= 1 && Area(rect) >= occluderArea && occluders_.size() < kMostOccluders) {
      Rect opaque = graphic.OpaqueArea(renderer, rect, color);
      if (node.clipped) opaque = opaque.Intersect(node.clip);
      opaque = InnerPixels(opaque);
      if (Area(opaque) > 0) occluders_.push_back(opaque);
    }
  }
  std::reverse(shown_.begin(), shown_.end());
  std::reverse(drawn_.begin(), drawn_.end());
}

bool UiDrawStage::Covered(const Rect& bounds) const {
  return std::any_of(occluders_.begin(), occluders_.end(), [&](const Rect& o) { return Inside(bounds, o); });
}

void UiDrawStage::DrawShown(Renderer& renderer, const Rect* region) {
  const Rect* clip = nullptr;
  for (size_t k = 0; k < shown_.size(); ++k) {
    if (region && !Overlap(drawn_[k].bounds, *region)) continue;
    const DrawNode& node = *shown_[k];
    if (node.clipped) {
      if (!clip || !(*clip == node.clip)) {
        clip = &node.clip;
        renderer.SetClip(clip);
      }
    } else if (clip) {
      clip = nullptr;
      renderer.SetClip(nullptr);
    }
    node.graphic->Draw(renderer, drawn_[k].rect, drawn_[k].color);
  }
  if (clip) renderer.SetClip(nullptr);
}

// Which graphics are drawn, in no order: the sum of hashes of their addresses and their count.
uint64_t UiDrawStage::GraphicsSignature() const {
  uint64_t sum = order_.nodes().size();
  for (const DrawNode& node : order_.nodes()) {
    sum += static_cast<uint64_t>(reinterpret_cast<uintptr_t>(node.graphic)) * 0x9E3779B97F4A7C15ull;
  }
  return sum;
}

}  // namespace engine
