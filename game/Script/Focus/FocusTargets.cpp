/*
 * Rebuilds the lists of what the focus can reach from the scene's current draw order. Gather must
 * build that order first, since the hit tests raycast into it and the controls are read from its
 * selectables. The results describe the scene at that moment, so they need gathering again after
 * anything changes it.
 */
#include "Script/Focus/FocusTargets.h"

#include <algorithm>

#include "Script/InventoryGrid/InvenGridManager.h"
#include "Script/ItemList/ItemButtonScript.h"
#include "Script/ItemList/ItemListManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/Toggle.h"

namespace {

// Other kinds of selectable are left out even when they are enabled and interactable.
bool Pressable(const engine::Selectable& control) {
  return control.isActiveAndEnabled() && control.IsInteractable() &&
         (dynamic_cast<const engine::Button*>(&control) || dynamic_cast<const engine::Toggle*>(&control));
}

}  // namespace

void FocusTargets::Gather(const engine::Scene& scene, const InvenGridManager& board, const ItemListManager& list) {
  order_.Build(scene);
  GatherList(list);
  GatherSlots(board);
  GatherControls();
}

bool FocusTargets::Hits(engine::Vector2 point, const engine::GameObject& object) const {
  const engine::GameObject* hit = order_.Raycast(point);
  return hit && hit->IsChildOf(object);
}

void FocusTargets::GatherList(const ItemListManager& list) {
  listButtons.clear();
  for (const engine::Ref<engine::GameObject>& object : list.currentButtonList) {
    if (!object || !object->activeInHierarchy()) continue;
    auto* button = object->GetComponent<ItemButtonScript>();
    if (!button) continue;
    // A button scrolled away is pressed where the list shows it once it is scrolled back:
    // tested at the nearest point of the view, where the list itself must be reachable.
    engine::Vector2 point = object->transform().worldRect().center();
    const engine::GameObject* reachedThrough = object.Get();
    if (const auto* scroll = object->GetComponentInParent<engine::ScrollRect>()) {
      const engine::Rect view = scroll->viewportRect().worldRect();
      // With a view from y 100 to 500, a button centred at 30 is tested at 100 and one centred at
      // 620 at 499; the 1 taken off keeps the point inside the far edge.
      point = {std::clamp(point.x, view.x, view.xMax() - 1), std::clamp(point.y, view.y, view.yMax() - 1)};
      // At the clamped point the button itself may not be there to hit, so any hit inside the
      // scroll view counts.
      reachedThrough = &scroll->gameObject();
    }
    if (Hits(point, *reachedThrough)) listButtons.emplace_back(button);
  }
  // The higher top edge comes first because y grows upward; buttons at equal height keep the
  // list's own order.
  std::stable_sort(listButtons.begin(), listButtons.end(), [](const auto& a, const auto& b) {
    return a->transform().worldRect().yMax() > b->transform().worldRect().yMax();
  });
}

void FocusTargets::GatherSlots(const InvenGridManager& board) {
  slots.clear();
  // Rows run from y 0 upward, so the front slot, which PlayFocus falls back on, is the leftmost
  // reachable one in the lowest reachable row.
  for (int32_t y = 0; y < board.gridSize.y; ++y) {
    for (int32_t x = 0; x < board.gridSize.x; ++x) {
      const engine::GameObject* slot = board.slotGrid.at(x, y).Get();
      if (slot && slot->activeInHierarchy() && Hits(slot->transform().worldRect().center(), *slot)) slots.emplace_back(x, y);
    }
  }
}

void FocusTargets::GatherControls() {
  controls.clear();
  for (const engine::SelectableNode& node : order_.selectables()) {
    engine::Selectable* control = node.selectable;
    if (!control || !node.groupsAllowInteraction || !Pressable(*control)) continue;
    if (control->gameObject().GetComponentInParent<ItemButtonScript>()) continue;  // the list's own, reached as the list
    if (Hits(control->transform().worldRect().center(), control->gameObject())) controls.emplace_back(control);
  }
}

bool FocusTargets::Reaches(IntVector2 slot) const { return std::find(slots.begin(), slots.end(), slot) != slots.end(); }
