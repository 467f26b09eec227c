/*
 * Lays the layout children out in equal cells, filling each row from the left before starting the
 * next one below. CalculateSizes tells what the grid asks for and Arrange places the cells. The
 * height follows from the current width through Columns, so the width has to be settled before the
 * vertical sizes mean anything.
 */
#include "engine/Ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

int GridLayoutGroup::ChildCount() const {
  int n = 0;
  const GameObject& self = gameObject();
  for (int i = 0; i < self.childCount(); ++i) n += LayoutUtility::IsLayoutChild(*self.GetChild(i)) ? 1 : 0;
  return n;
}

// A row of n cells has only n - 1 gaps, so one extra spacing is added before dividing: inner width
// 320, cells of 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps float rounding from losing
// a column that just fits.
int GridLayoutGroup::Columns(int children) const {
  if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
  const float inner = transform().size().x - PaddingTotal(Axis::Horizontal);
  const int fit = static_cast<int>(std::floor((inner + spacing.x + 0.001f) / (cellSize.x + spacing.x)));
  return std::clamp(fit, 1, std::max(1, children));
}

LayoutSizes GridLayoutGroup::CalculateSizes(Axis axis) const {
  const int n = ChildCount();
  if (axis == Axis::Horizontal) {
    const int minColumns = constraint == Constraint::FixedColumnCount ? std::max(1, constraintCount) : 1;
    // Without a fixed count the preferred shape is close to a square: 5 children ask for
    // ceil(2.24) = 3 columns.
    const int prefColumns = constraint == Constraint::FixedColumnCount
                                ? minColumns
                                : std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    auto width = [&](int columns) { return PaddingTotal(axis) + columns * cellSize.x + (columns - 1) * spacing.x; };
    return {width(minColumns), width(prefColumns), 0};
  }
  // Division rounded up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  const int rows = n == 0 ? 0 : (n + Columns(n) - 1) / Columns(n);
  const float height = PaddingTotal(axis) + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  return {height, height, 0};
}

void GridLayoutGroup::Arrange() {
  const int n = ChildCount();
  if (n == 0) return;
  // Two children in four fixed columns use two, so the alignment shifts the cells really filled.
  const int columns = std::min(Columns(n), n);
  const int rows = (n + columns - 1) / columns;
  const Vector2 size = transform().size();
  const float usedW = columns * cellSize.x + (columns - 1) * spacing.x;
  const float usedH = rows * cellSize.y + (rows - 1) * spacing.y;
  const float startX = PaddingStart(Axis::Horizontal) + (size.x - PaddingTotal(Axis::Horizontal) - usedW) * AlignmentFraction(Axis::Horizontal);
  const float startY = PaddingStart(Axis::Vertical) + (size.y - PaddingTotal(Axis::Vertical) - usedH) * AlignmentFraction(Axis::Vertical);

  GameObject& self = gameObject();
  int index = 0;
  for (int i = 0; i < self.childCount(); ++i) {
    GameObject& child = *self.GetChild(i);
    if (!LayoutUtility::IsLayoutChild(child)) continue;
    // The index counts layout children only, so a skipped child leaves no empty cell.
    const int column = index % columns, row = index / columns;
    PlaceChild(child.transform(), Axis::Horizontal, startX + column * (cellSize.x + spacing.x), cellSize.x);
    PlaceChild(child.transform(), Axis::Vertical, startY + row * (cellSize.y + spacing.y), cellSize.y);
    ++index;
  }
}

}  // namespace engine
