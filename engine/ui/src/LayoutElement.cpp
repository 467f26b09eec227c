/*
 * Holds the sizes an object asks of its layout; every setter compares first, so only a real change
 * marks the scene dirty.
 */
#include "engine/Ui/LayoutElement.h"

#include "engine/Scene.h"

namespace engine {

// A negative value counts as not set: LayoutUtility::GetSizes takes over only zero and above.
void LayoutElement::Set(float& field, float v) {
  if (field == v) return;
  field = v;
  Scene::MarkDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  if (ignoreLayout_ == ignore) return;
  ignoreLayout_ = ignore;
  Scene::MarkDirty();
}
void LayoutElement::SetMinWidth(float v) { Set(minWidth_, v); }
void LayoutElement::SetMinHeight(float v) { Set(minHeight_, v); }
void LayoutElement::SetPreferredWidth(float v) { Set(preferredWidth_, v); }
void LayoutElement::SetPreferredHeight(float v) { Set(preferredHeight_, v); }
void LayoutElement::SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
void LayoutElement::SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }

}  // namespace engine
