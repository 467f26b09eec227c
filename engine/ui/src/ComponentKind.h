// What a component is to the UI layer, found once per component type: the per-frame walks ask
// this instead of running several dynamic casts on every component of every object.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

enum ComponentKind : unsigned {
  kGraphicKind = 1u << 0,
  kCanvasGroupKind = 1u << 1,
  kSortingLayerKind = 1u << 2,
  kScrollRectKind = 1u << 3,
  kSelectableKind = 1u << 4,
  kLayoutGroupKind = 1u << 5,
  kLayoutElementKind = 1u << 6,
  kContentSizeFitterKind = 1u << 7,
  kTextKind = 1u << 8,
  kCanvasKind = 1u << 9,
};

unsigned KindsOf(const Component& component);

// The first enabled component of `kind` on `object`; T is the class of that kind.
template <class T>
T* FindEnabled(const GameObject& object, ComponentKind kind) {
  for (const auto& c : object.components()) {
    if ((KindsOf(*c) & kind) && c->enabled()) return static_cast<T*>(c.get());
  }
  return nullptr;
}

}  // namespace engine
