/*
 * Resizes an object to its minimum or preferred layout size on each constrained axis. Width goes
 * first, so the height is measured with the new width in place, which matters wherever height
 * follows from width.
 */
#include "engine/Ui/ContentSizeFitter.h"

#include "engine/GameObject.h"
#include "engine/Ui/LayoutUtility.h"

namespace engine {
namespace {

float Wanted(const GameObject& object, Axis axis, ContentSizeFitter::FitMode mode) {
  const LayoutSizes sizes = LayoutUtility::GetSizes(object, axis);
  return mode == ContentSizeFitter::FitMode::MinSize ? sizes.min : sizes.preferred;
}

}  // namespace

void ContentSizeFitter::Apply() {
  RectTransform& rect = transform();
  if (horizontalFit != FitMode::Unconstrained) {
    const float w = Wanted(gameObject(), Axis::Horizontal, horizontalFit);
    // An axis already at the wanted size is left untouched.
    if (rect.size().x != w) rect.SetWidth(w);
  }
  if (verticalFit != FitMode::Unconstrained) {
    const float h = Wanted(gameObject(), Axis::Vertical, verticalFit);
    if (rect.size().y != h) rect.SetHeight(h);
  }
}

}  // namespace engine
