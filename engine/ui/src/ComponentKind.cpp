/*
 * Turns a component's class into a set of kind bits. The first component of a type pays for the
 * dynamic casts in Classify; later ones find the answer in a list held by the current Context, so
 * the bits must depend on the type alone and not on an object's state.
 */
#include "ComponentKind.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Context.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/LayoutGroup.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/SortingLayer.h"
#include "engine/Ui/Text.h"

namespace engine {
namespace {

unsigned Classify(const Component& c) {
  unsigned kinds = 0;
  // Kinds overlap: a Text is a Graphic too and gets both bits, so callers test single bits.
  auto mark = [&](bool is, ComponentKind kind) { kinds |= is ? kind : 0u; };
  mark(dynamic_cast<const Graphic*>(&c), kGraphicKind);
  mark(dynamic_cast<const CanvasGroup*>(&c), kCanvasGroupKind);
  mark(dynamic_cast<const SortingLayer*>(&c), kSortingLayerKind);
  mark(dynamic_cast<const ScrollRect*>(&c), kScrollRectKind);
  mark(dynamic_cast<const Selectable*>(&c), kSelectableKind);
  mark(dynamic_cast<const LayoutGroup*>(&c), kLayoutGroupKind);
  mark(dynamic_cast<const LayoutElement*>(&c), kLayoutElementKind);
  mark(dynamic_cast<const ContentSizeFitter*>(&c), kContentSizeFitterKind);
  mark(dynamic_cast<const Text*>(&c), kTextKind);
  mark(dynamic_cast<const Canvas*>(&c), kCanvasKind);
  return kinds;
}

struct KnownKinds {
  std::vector<std::pair<const std::type_info*, unsigned>> byType;
};

}  // namespace

unsigned KindsOf(const Component& component) {
  // A scene holds a few dozen component types: a short list searched by type identity beats
  // hashing. The list grows once per type.
  auto& known = Context::Current().Get<KnownKinds>().byType;
  // typeid on a reference to a polymorphic class gives the object's real type, so a derived class
  // gets its own entry.
  const std::type_info* type = &typeid(component);
  for (const auto& [t, kinds] : known) {
    if (t == type) return kinds;
  }
  known.emplace_back(type, Classify(component));
  return known.back().second;
}

}  // namespace engine
