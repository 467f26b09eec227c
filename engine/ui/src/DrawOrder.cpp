/*
 * Flattens the scene into a list of graphics from bottom to top and a list of selectables, whose
 * entries carry what they inherited on the way down. Overriding sorting layers are set aside
 * during the walk and added by DrainLayers. Raycast reads the graphics backwards, so the topmost
 * one under the point is found first.
 */
#include "engine/Ui/DrawOrder.h"

#include <algorithm>

#include "ComponentKind.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/Selectable.h"
#include "engine/Ui/SortingLayer.h"

namespace engine {

void DrawOrder::Build(const Scene& scene) {
  nodes_.clear();
  selectables_.clear();
  layers_.clear();
  for (int i = 0; i < scene.rootCount(); ++i) Walk(*scene.GetRoot(i), Inherited{}, false);
  DrainLayers();
}

// `state` is passed by value, so what an object changes reaches its own subtree and not its
// siblings.
void DrawOrder::Walk(const GameObject& object, Inherited state, bool layerRoot) {
  if (!object.activeSelf() || object.destroyPending()) return;
  const auto& components = object.components();
  // Groups, layers and viewports first: they apply to this object's own graphics too.
  for (const auto& c : components) {
    const unsigned kinds = KindsOf(*c);
    if (!kinds || !c->enabled()) continue;
    if (kinds & kSortingLayerKind) {
      auto* layer = static_cast<const SortingLayer*>(c.get());
      // On the second visit, from DrainLayers, layerRoot is true; without it the subtree would be
      // set aside again without end.
      if (layer->overrideSorting() && !layerRoot) {
        layers_.push_back({&object, layer->sortingOrder(), state});
        return;
      }
    } else if (kinds & kCanvasGroupKind) {
      auto* group = static_cast<const CanvasGroup*>(c.get());
      if (group->ignoreParentGroups) {
        state.alpha = group->alpha();
        state.blocksRaycasts = group->blocksRaycasts;
        state.interactable = group->interactable;
      } else {
        state.alpha *= group->alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        state.interactable = state.interactable && group->interactable;
      }
    } else if (kinds & kScrollRectKind) {
      // The viewport may be a descendant, so it is only noted here; clipping starts when the walk
      // reaches that object.
      state.viewport = &static_cast<const ScrollRect*>(c.get())->viewportRect().gameObject();
    }
  }
  if (state.viewport == &object) {
    const Rect view = object.transform().worldRect();
    // Nested viewports narrow the clip to their overlap.
    state.clip = state.clipped ? state.clip.Intersect(view) : view;
    state.clipped = true;
    state.viewport = nullptr;
  }
  for (const auto& c : components) {
    const unsigned kinds = KindsOf(*c);
    if (!kinds || !c->enabled()) continue;
    if (kinds & kGraphicKind) nodes_.push_back({static_cast<Graphic*>(c.get()), state.clip, state.clipped, state.alpha, state.blocksRaycasts});
    if (kinds & kSelectableKind) selectables_.push_back({static_cast<Selectable*>(c.get()), state.interactable});
  }
  for (int i = 0; i < object.childCount(); ++i) Walk(*object.GetChild(i), state, false);
}

// Layers in ascending order, equal orders in the order they were met; those below zero go
// before the order-0 content.
void DrawOrder::DrainLayers() {
  const size_t baseEnd = nodes_.size();
  size_t belowEnd = baseEnd;
  while (!layers_.empty()) {
    auto next = std::min_element(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });
    // Copied out before the erase; the Walk below can also add nested layers to the vector.
    const Layer layer = *next;
    layers_.erase(next);
    Walk(*layer.root, layer.state, true);
    if (layer.order < 0) belowEnd = nodes_.size();
  }
  // With 3 base nodes, 2 from order -1 and 1 from order 5, baseEnd is 3 and belowEnd is 5: the 2
  // move to the front and the last one stays on top.
  std::rotate(nodes_.begin(), nodes_.begin() + static_cast<std::ptrdiff_t>(baseEnd), nodes_.begin() + static_cast<std::ptrdiff_t>(belowEnd));
}

GameObject* DrawOrder::Raycast(Vector2 screen) const {
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    if (!it->blocksRaycasts || !it->graphic->raycastTarget) continue;
    if (it->clipped && !it->clip.Contains(screen)) continue;
    if (it->graphic->transform().worldRect().Contains(screen)) return &it->graphic->gameObject();
  }
  return nullptr;
}

}  // namespace engine
