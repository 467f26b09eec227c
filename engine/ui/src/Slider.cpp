/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. A
 * pointer position becomes a fraction of the track and then a value, which Set clamps, stores,
 * shows and announces only if it changed. The range setters send the current value through Set
 * again to bring it inside the new limits.
 */
#include "engine/Ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {
namespace {

void SetHorizontalAnchors(RectTransform& rect, float minX, float maxX) {
  Vector2 min{minX, rect.anchorMin().y}, max{maxX, rect.anchorMax().y};
  // Compared first, so a refresh that moves nothing leaves the rect untouched.
  if (rect.anchorMin() != min || rect.anchorMax() != max) rect.SetAnchors(min, max);
}

}  // namespace

float Slider::Clamped(float v) const {
  // The limits are sorted because std::clamp needs the lower one first, and minValue_ may be the
  // larger of the two.
  v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  // Needed even when the value stays: 5 in a range of 0 to 10 stands at 0.5, and raising the
  // maximum to 20 moves it to 0.25, though Set returns early.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  float clamped = Clamped(v);
  // Compared after clamping, so dragging on past an end does not notify again.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.InvokeFor(*this, "onValueChanged", value_);
}

float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0;
  // This also works for a reversed range: 2 between 10 and 0 gives -8 / -10 = 0.8.
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::SetFromPointer(Vector2 screen) {
  // The fill and handle move inside their parents' rects; without them, inside the slider's.
  const GameObject* area = &gameObject();
  // The handle's parent is preferred, then the fill's; the slider's own rect is the last resort.
  if (RectTransform* h = handleRect.Get(); h && h->gameObject().parent()) {
    area = h->gameObject().parent();
  } else if (RectTransform* f = fillRect.Get(); f && f->gameObject().parent()) {
    area = f->gameObject().parent();
  }
  Rect r = area->transform().worldRect();
  if (r.width <= 0) return;
  SetNormalizedValue((screen.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable()) SetFromPointer(eventData.position);
}

void Slider::UpdateVisuals() const {
  float t = normalizedValue();
  // The fill stretches from the left edge to t, while the handle has both anchors at t and so
  // moves without stretching.
  if (RectTransform* f = fillRect.Get()) SetHorizontalAnchors(*f, 0, t);
  if (RectTransform* h = handleRect.Get()) SetHorizontalAnchors(*h, t, t);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::VisitReferences(ReferenceVisitor& visit) {
  Selectable::VisitReferences(visit);
  visit(fillRect);
  visit(handleRect);
}

}  // namespace engine
