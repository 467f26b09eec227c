/*
 * Finds what size an object asks of its layout and whether it takes part at all. A layout group on
 * the object answers first, otherwise its text does, and a LayoutElement then replaces the values
 * it sets. A group may come back here for its own children, so nested groups are measured
 * recursively.
 */
#include "engine/Ui/LayoutUtility.h"

#include <algorithm>

#include "ComponentKind.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/LayoutGroup.h"
#include "engine/Ui/Text.h"

namespace engine {
namespace {

// A label asks for its text's size; it wraps at its current width. Without a renderer nothing
// can be measured and it asks for nothing.
LayoutSizes TextSizes(const Text& text, Axis axis) {
  Engine* engine = Engine::Current();
  Renderer* renderer = engine ? engine->platform().renderer() : nullptr;
  if (!renderer) return {};
  const Vector2 measured = text.PreferredSize(*renderer, text.transform().size().x);
  return {0, axis == Axis::Horizontal ? measured.x : measured.y, 0};
}

void Override(float& value, float set) {
  if (set >= 0) value = set;
}

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const GameObject& object, Axis axis) {
  LayoutSizes sizes;
  if (const auto* group = FindEnabled<const LayoutGroup>(object, kLayoutGroupKind)) {
    sizes = group->CalculateSizes(axis);
  } else if (const auto* text = FindEnabled<const Text>(object, kTextKind)) {
    sizes = TextSizes(*text, axis);
  }
  if (const auto* e = FindEnabled<const LayoutElement>(object, kLayoutElementKind)) {
    const bool h = axis == Axis::Horizontal;
    Override(sizes.min, h ? e->minWidth() : e->minHeight());
    Override(sizes.preferred, h ? e->preferredWidth() : e->preferredHeight());
    Override(sizes.flexible, h ? e->flexibleWidth() : e->flexibleHeight());
  }
  // A min of 100 over a preferred of 60 raises preferred to 100. This comes after the overrides,
  // since they can break the order that callers rely on when clamping.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

bool LayoutUtility::IsLayoutChild(const GameObject& object) {
  if (!object.activeSelf() || object.destroyPending()) return false;
  // Only an enabled LayoutElement can take the object out of the layout.
  const auto* e = FindEnabled<const LayoutElement>(object, kLayoutElementKind);
  return !(e && e->ignoreLayout());
}

}  // namespace engine
