/*
 * Stores a sorting override and its order, marking the scene dirty only when one of them changes.
 */
#include "engine/Ui/SortingLayer.h"

#include "engine/Scene.h"

namespace engine {

void SortingLayer::SetOverrideSorting(bool on) {
  if (overrideSorting_ == on) return;
  overrideSorting_ = on;
  Scene::MarkDirty();
}

void SortingLayer::SetSortingOrder(int order) {
  if (sortingOrder_ == order) return;
  sortingOrder_ = order;
  Scene::MarkDirty();
}

}  // namespace engine
