/*
 * Reads the scene once and returns plain screen rects, so the result does not follow later changes
 * in the scene. Read looks up the canvas by name and hands it to helpers that walk its components
 * and drop rects without area. Controls are also tested with a raycast and list buttons cut to
 * their viewport, while board quarters and scroll views are taken whole.
 */
#include "SoakTargets.h"

#include "Script/InventoryGrid/SlotSectorScript.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Ui/DrawOrder.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Selectable.h"

namespace {

bool HasArea(const engine::Rect& r) { return r.width > 0 && r.height > 0; }

template <class T>
std::vector<engine::Rect> RectsOf(const engine::GameObject& root) {
  std::vector<engine::Rect> rects;
  for (const T* component : root.GetComponentsInChildren<T>()) {
    const engine::Rect r = component->gameObject().transform().worldRect();
    if (HasArea(r)) rects.push_back(r);
  }
  return rects;
}

// Controls a press at their centre reaches: none under a modal screen's backdrop, so the walk
// spends its presses on what the player can press.
std::vector<engine::Rect> ReachableControls(const engine::GameObject& root) {
  engine::DrawOrder order;
  order.Build(*engine::Scene::Active());
  std::vector<engine::Rect> rects;
  for (const engine::Selectable* control : root.GetComponentsInChildren<engine::Selectable>()) {
    const engine::Rect r = control->gameObject().transform().worldRect();
    // A control without area skips the raycast and counts as not hit.
    const engine::GameObject* hit = HasArea(r) ? order.Raycast(r.center()) : nullptr;
    // The ray may hit a part inside the control, such as its label, so ancestry is tested and not
    // identity.
    if (hit && hit->IsChildOf(control->gameObject())) rects.push_back(r);
  }
  return rects;
}

// Item buttons scrolled out of the list's viewport cannot be pressed; only the visible part counts.
std::vector<engine::Rect> VisibleListButtons(const engine::GameObject& root) {
  std::vector<engine::Rect> rects;
  for (const ItemButtonScript* button : root.GetComponentsInChildren<ItemButtonScript>()) {
    engine::Rect r = button->gameObject().transform().worldRect();
    if (const auto* view = button->gameObject().GetComponentInParent<engine::ScrollRect>()) {
      // A button from y 80 to 180 in a viewport that ends at 100 keeps only the strip from 80 to
      // 100, so presses land on the visible part. A button outside any scroll view keeps its whole
      // rect.
      r = r.Intersect(view->viewportRect().worldRect());
    }
    if (HasArea(r)) rects.push_back(r);
  }
  return rects;
}

}  // namespace

SoakTargets SoakTargets::Read(engine::Vector2 screen) {
  SoakTargets targets;
  targets.screen = screen;
  const engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  // Only the screen size is set here; the empty lists make the input aim anywhere on it.
  if (!canvas) return targets;
  targets.controls = ReachableControls(*canvas);
  targets.listButtons = VisibleListButtons(*canvas);
  targets.boardQuarters = RectsOf<SlotSectorScript>(*canvas);
  targets.scrollViews = RectsOf<engine::ScrollRect>(*canvas);
  // Holds one rect at most, and an empty list means there is no button to press.
  if (const engine::GameObject* tip = engine::GameObject::Find("ButtonTip")) {
    targets.tipButton.push_back(tip->transform().worldRect());
  }
  return targets;
}
