/*
 * Holds the arithmetic layout groups share: alignment, padding, and PlaceChild, which turns a
 * position measured from the top left into anchors and offsets.
 */
#include "engine/Ui/LayoutGroup.h"

namespace engine {

float LayoutGroup::AlignmentFraction(Axis axis) const {
  // The alignment numbers a three by three grid row by row: 5 gives column 2 and row 1, so
  // fractions 1.0 and 0.5.
  const int anchor = static_cast<int>(childAlignment);
  const int step = axis == Axis::Horizontal ? anchor % 3 : anchor / 3;
  return step * 0.5f;
}

float LayoutGroup::PaddingTotal(Axis axis) const {
  return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::PaddingStart(Axis axis) const { return axis == Axis::Horizontal ? padding.left : padding.top; }

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float position, float size) {
  // Only what differs is set: a settled layout then asks for no redraw.
  Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
  Vector2 sizeDelta = child.sizeDelta(), anchored = child.anchoredPosition();
  const Vector2 pivot = child.pivot();
  if (axis == Axis::Horizontal) {
    // With both anchors on one edge, sizeDelta is the size itself.
    anchorMin.x = anchorMax.x = 0;
    sizeDelta.x = size;
    anchored.x = position + pivot.x * size;
  } else {
    anchorMin.y = anchorMax.y = 1;
    sizeDelta.y = size;
    // Positions count downward but y grows upward: position 10, size 20 and pivot 0.5 give -20.
    anchored.y = -(position + (1 - pivot.y) * size);
  }
  if (child.anchorMin() != anchorMin || child.anchorMax() != anchorMax) child.SetAnchors(anchorMin, anchorMax);
  if (child.sizeDelta() != sizeDelta) child.SetSizeDelta(sizeDelta);
  if (child.anchoredPosition() != anchored) child.SetAnchoredPosition(anchored);
}

}  // namespace engine
