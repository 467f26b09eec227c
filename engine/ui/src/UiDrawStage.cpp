#include "engine/Ui/UiDrawStage.h"

#include "engine/Renderer.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/LayoutPass.h"

namespace engine {
namespace {

// The first root canvas's clear colour.
Color ClearColor(const Scene& scene) {
  for (int i = 0; i < scene.rootCount(); ++i) {
    if (const Canvas* canvas = scene.GetRoot(i)->GetComponent<Canvas>()) return canvas->clearColor;
  }
  return Canvas::kDefaultClearColor;
}

}  // namespace

bool UiDrawStage::Draw() {
  Platform& platform = engine_.platform();
  LayoutPass::Run(engine_.scene(), platform.ScreenSize());
  Renderer* renderer = platform.renderer();
  if (!renderer || !platform.WantsPicture()) return false;
  DrawWith(*renderer);
  return true;
}

void UiDrawStage::DrawWith(Renderer& renderer) {
  const Scene& scene = engine_.scene();
  order_.Build(scene);
  // A frame with graphics the last one did not draw (a screen opening, the first frame) may need
  // art not made yet: a pass ahead makes it, side by side.
  const uint64_t signature = GraphicsSignature();
  if (signature != lastSignature_) {
    renderer.BeginPrefetch();
    DrawNodes(renderer);
    renderer.EndPrefetch();
    lastSignature_ = signature;
  }
  renderer.BeginFrame(engine_.platform().ScreenSize(), ClearColor(scene));
  DrawNodes(renderer);
  renderer.EndFrame();
}

// Which graphics are drawn, in no order: the sum of hashes of their addresses and their count.
uint64_t UiDrawStage::GraphicsSignature() const {
  uint64_t sum = order_.nodes().size();
  for (const DrawNode& node : order_.nodes()) {
    sum += static_cast<uint64_t>(reinterpret_cast<uintptr_t>(node.graphic)) * 0x9E3779B97F4A7C15ull;
  }
  return sum;
}

void UiDrawStage::DrawNodes(Renderer& renderer) {
  const Rect* clip = nullptr;
  for (const DrawNode& node : order_.nodes()) {
    const Color color = node.graphic->FinalColor(node.alpha);
    if (color.a <= 0) continue;
    const Rect rect = node.graphic->transform().worldRect();
    if (node.clipped) {
      if (rect.Intersect(node.clip).width <= 0) continue;  // scrolled out of view
      if (!clip || !(*clip == node.clip)) {
        clip = &node.clip;
        renderer.SetClip(clip);
      }
    } else if (clip) {
      clip = nullptr;
      renderer.SetClip(nullptr);
    }
    node.graphic->Draw(renderer, rect, color);
  }
  if (clip) renderer.SetClip(nullptr);
}

}  // namespace engine
