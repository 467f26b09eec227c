// Children from top to bottom.
#pragma once

#include "engine/Ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  VerticalLayoutGroup() : Cloneable(Axis::Vertical) {}
};

}  // namespace engine
