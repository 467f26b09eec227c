// An own drawing layer for a subtree: with `overrideSorting` on, the subtree is drawn and
// hit-tested above everything of order 0 (below it for a negative order), higher orders above
// lower, equal orders in hierarchy order.
#pragma once

#include "engine/Component.h"

namespace engine {

class SortingLayer : public Cloneable<SortingLayer> {
 public:
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

 private:
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
};

}  // namespace engine
