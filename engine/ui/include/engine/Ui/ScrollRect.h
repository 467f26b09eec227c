// A scrolling view: drag on it or turn the wheel over it to move `content` inside `viewport`,
// clamped so the content never leaves a gap at either end (content shorter than the viewport
// stays at its top / left). What lies under the viewport is drawn and hit only inside it.
// A drag that starts on a child that handles drags goes to that child instead.
#pragma once

#include "engine/RectTransform.h"
#include "engine/Ui/PointerEvents.h"

namespace engine {

class ScrollRect : public Cloneable<ScrollRect>,
                   public BeginDragHandler,
                   public DragHandler,
                   public ScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // none: this object's own rect
  bool horizontal = false;
  bool vertical = true;
  // Canvas units moved per wheel step.
  float scrollSensitivity = 50;

  RectTransform& viewportRect() const;
  // 1 with the content's top at the viewport's top, 0 with its bottom at the viewport's bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float t);
  // Moves the content back inside the limits (the layout pass runs it after a change).
  void ClampContent();

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void VisitReferences(ReferenceVisitor& visit) override;

 private:
  // Moves the content by `worldDelta` (screen pixels) along the axes asked for, clamped.
  void MoveContent(Vector2 worldDelta, bool alongX, bool alongY);

  Vector2 dragLast_;
};

}  // namespace engine
