#include "engine/Ui/LayoutPass.h"

#include "ComponentKind.h"
#include "engine/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/LayoutGroup.h"
#include "engine/Ui/ScrollRect.h"

namespace engine {

void LayoutPass::Run(const Scene& scene, Vector2 screenSize, float pixelDensity) {
  for (int i = 0; i < scene.rootCount(); ++i) {
    GameObject& root = *scene.GetRoot(i);
    if (auto* canvas = FindEnabled<Canvas>(root, kCanvasKind)) canvas->FitToScreen(screenSize, pixelDensity);
    Visit(root);
  }
}

// Top-down: a parent sizes and places its children before they place theirs. Scroll views
// clamp once their content below has its size.
void LayoutPass::Visit(GameObject& object) {
  if (!object.activeSelf() || object.destroyPending()) return;
  if (auto* fitter = FindEnabled<ContentSizeFitter>(object, kContentSizeFitterKind)) fitter->Apply();
  if (auto* group = FindEnabled<LayoutGroup>(object, kLayoutGroupKind)) group->Arrange();
  for (int i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i));
  if (auto* scroll = FindEnabled<ScrollRect>(object, kScrollRectKind)) scroll->ClampContent();
}

}  // namespace engine
