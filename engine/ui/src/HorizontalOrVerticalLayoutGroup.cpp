/*
 * Lines children up along mainAxis_ and aligns or stretches them across it. CalculateSizes folds
 * the children's sizes into the group's own, and ArrangeAlong takes the same totals to share out
 * the space it has. Both read each child through ChildSizes, so measuring and placing agree on
 * what a child wants.
 */
#include "engine/Ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {
namespace {

float SizeOn(const RectTransform& rect, Axis axis) {
  const Vector2 s = rect.size();
  return axis == Axis::Horizontal ? s.x : s.y;
}

Axis Other(Axis axis) { return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal; }

}  // namespace

bool HorizontalOrVerticalLayoutGroup::Controls(Axis axis) const {
  return axis == Axis::Horizontal ? childControlWidth : childControlHeight;
}

bool HorizontalOrVerticalLayoutGroup::ForceExpands(Axis axis) const {
  return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
}

// A child whose size the group does not control asks for exactly the size it has.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const GameObject& child, Axis axis) const {
  LayoutSizes sizes;
  if (Controls(axis)) {
    sizes = LayoutUtility::GetSizes(child, axis);
  } else {
    sizes.min = sizes.preferred = SizeOn(child.transform(), axis);
  }
  // Forced expansion gives a weight of at least 1; a child that already asks for more keeps its
  // larger share.
  if (ForceExpands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes(Axis axis) const {
  LayoutSizes total;
  int count = 0;
  const GameObject& self = gameObject();
  for (int i = 0; i < self.childCount(); ++i) {
    const GameObject& child = *self.GetChild(i);
    if (!LayoutUtility::IsLayoutChild(child)) continue;
    const LayoutSizes s = ChildSizes(child, axis);
    // Along the main axis the children add up; across it the largest one decides.
    if (axis == mainAxis_) {
      total.min += s.min;
      total.preferred += s.preferred;
      total.flexible += s.flexible;
    } else {
      total.min = std::max(total.min, s.min);
      total.preferred = std::max(total.preferred, s.preferred);
      total.flexible = std::max(total.flexible, s.flexible);
    }
    ++count;
  }
  if (axis == mainAxis_ && count > 1) {
    total.min += spacing * (count - 1);
    total.preferred += spacing * (count - 1);
  }
  total.min += PaddingTotal(axis);
  // Padding goes into both totals, and preferred is never left below min.
  total.preferred = std::max(total.preferred + PaddingTotal(axis), total.min);
  return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
  ArrangeAlong(mainAxis_);
  ArrangeAcross(Other(mainAxis_));
}

// Below the preferred total every child shrinks from preferred toward min alike; above it the
// spare space goes to the flexible children, or, with none, shifts them by the alignment.
void HorizontalOrVerticalLayoutGroup::ArrangeAlong(Axis axis) {
  const LayoutSizes total = CalculateSizes(axis);
  const float inner = SizeOn(transform(), axis) - PaddingTotal(axis);
  const float minTotal = total.min - PaddingTotal(axis), prefTotal = total.preferred - PaddingTotal(axis);
  // The totals here include spacing but not padding. With min 100, preferred 200 and inner 150 the
  // factor is 0.5, so a child of min 40 and preferred 80 gets 60. Below the min total the factor
  // stays 0 and the children overflow at their min size. Equal totals skip the division, which
  // would be by zero.
  const float towardPreferred = inner >= prefTotal ? 1.0f
                                : prefTotal > minTotal ? std::clamp((inner - minTotal) / (prefTotal - minTotal), 0.0f, 1.0f)
                                                       : 0.0f;
  // Spare space of 90 over weights 1 and 2 gives 30 per unit, so 30 and 60 on top of the preferred
  // sizes.
  const float perFlexible = inner > prefTotal && total.flexible > 0 ? (inner - prefTotal) / total.flexible : 0;
  float position = PaddingStart(axis);
  if (total.flexible == 0 && inner > prefTotal) position += (inner - prefTotal) * AlignmentFraction(axis);

  GameObject& self = gameObject();
  for (int i = 0; i < self.childCount(); ++i) {
    GameObject& child = *self.GetChild(i);
    if (!LayoutUtility::IsLayoutChild(child)) continue;
    const LayoutSizes s = ChildSizes(child, axis);
    const float space = s.min + (s.preferred - s.min) * towardPreferred + s.flexible * perFlexible;
    if (Controls(axis)) {
      PlaceChild(child.transform(), axis, position, space);
    } else {
      // A child that is not controlled keeps its size and is aligned within the space it was
      // given.
      const float own = SizeOn(child.transform(), axis);
      PlaceChild(child.transform(), axis, position + (space - own) * AlignmentFraction(axis), own);
    }
    // Advances by the space, not by the child's own size, so the shares stay in step with the
    // totals.
    position += space + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(Axis axis) {
  const float inner = SizeOn(transform(), axis) - PaddingTotal(axis);
  GameObject& self = gameObject();
  for (int i = 0; i < self.childCount(); ++i) {
    GameObject& child = *self.GetChild(i);
    if (!LayoutUtility::IsLayoutChild(child)) continue;
    float size = SizeOn(child.transform(), axis);
    if (Controls(axis)) {
      const LayoutSizes s = ChildSizes(child, axis);
      // With inner 100, min 20 and preferred 60 the child gets 60, or 100 when flexible. It never
      // goes below min, even if that overflows. The clamp needs its upper bound no lower than min,
      // which holds because GetSizes raises preferred to min.
      size = std::clamp(inner, s.min, s.flexible > 0 ? std::max(inner, s.min) : s.preferred);
    }
    PlaceChild(child.transform(), axis, PaddingStart(axis) + (inner - size) * AlignmentFraction(axis), size);
  }
}

}  // namespace engine
