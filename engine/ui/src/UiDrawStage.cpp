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

void UiDrawStage::Run() {
  LayoutPass::Run(engine_.scene(), engine_.platform().ScreenSize());
  if (Renderer* renderer = engine_.platform().renderer()) DrawWith(*renderer);
}

void UiDrawStage::DrawWith(Renderer& renderer) {
  const Scene& scene = engine_.scene();
  renderer.BeginFrame(engine_.platform().ScreenSize(), ClearColor(scene));
  order_.Build(scene);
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
  renderer.EndFrame();
}

}  // namespace engine
