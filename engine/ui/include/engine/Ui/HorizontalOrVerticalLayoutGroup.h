// Lays the children out one after another along one axis, with spacing; along the other axis
// each child fills or is aligned in the rect.
#pragma once

#include "engine/Ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  // The group sets the children's size along that axis (from their layout sizes).
  bool childControlWidth = false;
  bool childControlHeight = false;
  // Spare space is shared among the children as if each were flexible.
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  LayoutSizes CalculateSizes(Axis axis) const override;
  void Arrange() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(Axis mainAxis) : mainAxis_(mainAxis) {}

 private:
  bool Controls(Axis axis) const;
  bool ForceExpands(Axis axis) const;
  LayoutSizes ChildSizes(const GameObject& child, Axis axis) const;
  void ArrangeAlong(Axis axis);
  void ArrangeAcross(Axis axis);

  Axis mainAxis_;
};

}  // namespace engine
