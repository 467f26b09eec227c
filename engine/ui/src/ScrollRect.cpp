#include "engine/Ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {
namespace {

// A shift below this is float noise from the canvas scale, not a move: making it would mark the
// scene changed on every frame and keep an idle screen drawing.
constexpr float kNegligibleShift = 0.01f;

// The shift along one axis that keeps content [lo, hi] covering view [vlo, vhi]; content shorter
// than the view is pinned with its high (or low) edge on the view's.
float ClampShift(float shift, float lo, float hi, float vlo, float vhi, bool pinToHigh) {
  if (hi - lo <= vhi - vlo) return pinToHigh ? vhi - hi : vlo - lo;
  return std::clamp(shift, vhi - hi, vlo - lo);
}

Vector3 ParentScale(const RectTransform& rect) {
  const GameObject* parent = rect.gameObject().parent();
  return parent ? parent->transform().lossyScale() : Vector3{1, 1, 1};
}

}  // namespace

RectTransform& ScrollRect::viewportRect() const {
  RectTransform* v = viewport.Get();
  return v ? *v : transform();
}

void ScrollRect::MoveContent(Vector2 worldDelta, bool alongX, bool alongY) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Rect view = viewportRect().worldRect(), box = c->worldRect();
  // Lists start at the top (and at the left).
  const float dx = alongX ? ClampShift(worldDelta.x, box.x, box.xMax(), view.x, view.xMax(), false) : 0;
  const float dy = alongY ? ClampShift(worldDelta.y, box.y, box.yMax(), view.y, view.yMax(), true) : 0;
  if (std::fabs(dx) < kNegligibleShift && std::fabs(dy) < kNegligibleShift) return;
  const Vector3 scale = ParentScale(*c);
  const Vector2 p = c->anchoredPosition();
  c->SetAnchoredPosition({p.x + (scale.x != 0 ? dx / scale.x : 0), p.y + (scale.y != 0 ? dy / scale.y : 0)});
}

void ScrollRect::ClampContent() { MoveContent({0, 0}, horizontal, vertical); }

float ScrollRect::verticalNormalizedPosition() const {
  RectTransform* c = content.Get();
  if (!c) return 1;
  const Rect view = viewportRect().worldRect(), box = c->worldRect();
  const float range = box.height - view.height;
  if (range <= 0) return 1;
  return std::clamp((view.y - box.y) / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Rect view = viewportRect().worldRect(), box = c->worldRect();
  const float range = std::max(0.0f, box.height - view.height);
  const float wantedBottom = view.y - std::clamp(t, 0.0f, 1.0f) * range;
  MoveContent({0, wantedBottom - box.y}, false, true);
}

// From the press on, so the content stays under the finger once the drag threshold is passed.
void ScrollRect::OnBeginDrag(PointerEventData& eventData) { dragLast_ = eventData.pressPosition; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
  MoveContent(eventData.position - dragLast_, horizontal, vertical);
  dragLast_ = eventData.position;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  // The wheel turned away from the user shows what lies above (or to the left).
  const float steps = eventData.scrollDelta.y;
  RectTransform* c = content.Get();
  if (!c || steps == 0) return;
  const Vector3 scale = ParentScale(*c);
  if (vertical) {
    MoveContent({0, -steps * scrollSensitivity * scale.y}, false, true);
  } else if (horizontal) {
    MoveContent({steps * scrollSensitivity * scale.x, 0}, true, false);
  }
}

void ScrollRect::VisitReferences(ReferenceVisitor& visit) {
  visit(content);
  visit(viewport);
}

}  // namespace engine
