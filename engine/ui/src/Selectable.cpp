/*
 * Tracks whether a control is usable, hovered and held, and tints one graphic to match. The
 * setters and pointer handlers change flags and then call UpdateTint, which picks the colour from
 * those flags alone. Group permission is read in two ways: IsInteractable walks the ancestors at
 * each call, while the tint uses the flag last given to SetGroupsAllowInteraction.
 */
#include "engine/Ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/Ui/CanvasGroup.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  UpdateTint();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (!group || !group->enabled()) continue;
      // A group's own refusal is tested before ignoreParentGroups, so that setting cuts off the
      // groups further up but never lifts the block of the group that carries it.
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

void Selectable::SetGroupsAllowInteraction(bool allow) {
  if (groupsAllowInteraction_ == allow) return;
  groupsAllowInteraction_ = allow;
  UpdateTint();
}

Graphic* Selectable::TargetGraphic() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return gameObject().GetComponent<Graphic>();
}

void Selectable::UpdateTint() {
  Graphic* g = TargetGraphic();
  if (!g) return;
  // The order sets the priority: disabled hides pressed, and pressed hides highlighted, so a
  // control still held after the pointer has left it keeps the pressed colour.
  if (!interactable_ || !groupsAllowInteraction_) {
    g->SetTint(colors.disabledColor);
  } else if (pointerDown_) {
    g->SetTint(colors.pressedColor);
  } else if (pointerInside_) {
    g->SetTint(colors.highlightedColor);
  } else {
    g->SetTint(colors.normalColor);
  }
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Cleared without asking IsInteractable, so a control that was blocked while held does not stay
  // pressed.
  pointerDown_ = false;
  UpdateTint();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
  pointerInside_ = false;
  pointerDown_ = false;
  UpdateTint();
}

void Selectable::VisitReferences(ReferenceVisitor& visit) { visit(targetGraphic); }

}  // namespace engine
