#include "engine/Ui/LayoutPass.h"

#include "engine/Scene.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/LayoutGroup.h"
#include "engine/Ui/ScrollRect.h"

namespace engine {
namespace {

template <class T>
T* Enabled(const GameObject& object) {
  T* t = object.GetComponent<T>();
  return t && t->enabled() ? t : nullptr;
}

}  // namespace

void LayoutPass::Run(const Scene& scene, Vector2 screenSize) {
  for (int i = 0; i < scene.rootCount(); ++i) {
    GameObject& root = *scene.GetRoot(i);
    if (Canvas* canvas = Enabled<Canvas>(root)) canvas->FitToScreen(screenSize);
    Visit(root);
  }
}

// Top-down: a parent sizes and places its children before they place theirs. Scroll views
// clamp once their content below has its size.
void LayoutPass::Visit(GameObject& object) {
  if (!object.activeSelf() || object.destroyPending()) return;
  if (ContentSizeFitter* fitter = Enabled<ContentSizeFitter>(object)) fitter->Apply();
  if (LayoutGroup* group = Enabled<LayoutGroup>(object)) group->Arrange();
  for (int i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i));
  if (ScrollRect* scroll = Enabled<ScrollRect>(object)) scroll->ClampContent();
}

}  // namespace engine
