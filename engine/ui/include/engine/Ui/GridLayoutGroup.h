// Children in cells of one size, row by row from the upper left corner.
#pragma once

#include "engine/Math.h"
#include "engine/Ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public Cloneable<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Constraint { Flexible, FixedColumnCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  // Flexible: as many columns as fit the width.
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  LayoutSizes CalculateSizes(Axis axis) const override;
  void Arrange() override;

 private:
  int ChildCount() const;
  int Columns(int children) const;
};

}  // namespace engine
