// A value between `minValue` and `maxValue`, set by pressing or dragging along the slider from
// left to right. The fill rect grows from the left to the value; the handle sits at it.
#pragma once

#include "engine/RectTransform.h"
#include "engine/Ui/Event.h"
#include "engine/Ui/Selectable.h"

namespace engine {

class Slider : public Cloneable<Slider, Selectable>, public DragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool whole);

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEnable() override;
  void VisitReferences(ReferenceVisitor& visit) override;

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void SetFromPointer(Vector2 screenPosition);
  void UpdateVisuals() const;

  float minValue_ = 0, maxValue_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace engine
