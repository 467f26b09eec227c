// Base of the interactive widgets: interactability, and the tint of its target graphic for the
// normal, highlighted (pointer over it), pressed and disabled states. A non-interactable
// selectable, or one under a non-interactable CanvasGroup, ignores presses and clicks.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/PointerEvents.h"

namespace engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
 public:
  Selectable() = default;
  // A copy is neither hovered nor pressed, whatever the original was.
  Selectable(const Selectable& other)
      : Component(other), targetGraphic(other.targetGraphic), colors(other.colors), interactable_(other.interactable_) {}

  // The graphic that shows the state; none: the first graphic on this object.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Own flag and every CanvasGroup above.
  bool IsInteractable() const;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitReferences(ReferenceVisitor& visit) override;

  // The event system reports each frame whether the CanvasGroups above allow interaction.
  void SetGroupsAllowInteraction(bool allow);

 private:
  Graphic* TargetGraphic() const;
  void UpdateTint();

  bool interactable_ = true;
  bool groupsAllowInteraction_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
