// Base of the layout groups: padding and alignment of the children inside the rect, and the
// placing of one child. Layout coordinates run from the rect's upper left corner, y downward.
// The layout pass reads the settings whenever something in the scene changed; after changing
// only a setting of a live group, call Scene::MarkDirty().
#pragma once

#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Ui/LayoutUtility.h"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // What the group asks of its own parent along `axis`.
  virtual LayoutSizes CalculateSizes(Axis axis) const = 0;
  // Sizes and places the layout children inside this object's rect.
  virtual void Arrange() = 0;

 protected:
  // 0 at the start of the axis (left, top), 1 at its end.
  float AlignmentFraction(Axis axis) const;
  float PaddingTotal(Axis axis) const;
  float PaddingStart(Axis axis) const;
  // Puts `child` at `position` (from the upper left, y down) with `size` along `axis`; the
  // child is anchored at the upper left corner.
  static void PlaceChild(RectTransform& child, Axis axis, float position, float size);
};

}  // namespace engine
