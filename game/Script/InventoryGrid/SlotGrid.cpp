/*
 * Keeps the board in one flat vector; both at overloads go through Index, which checks the
 * coordinates before computing a cell number.
 */
#include "Script/InventoryGrid/SlotGrid.h"

#include <stdexcept>
#include <string>

SlotGrid::SlotGrid(int32_t columns, int32_t rows)
    : columns_(columns), rows_(rows), cells_(static_cast<size_t>(columns) * static_cast<size_t>(rows)) {}

engine::Ref<engine::GameObject>& SlotGrid::at(int32_t x, int32_t y) { return cells_[Index(x, y)]; }

const engine::Ref<engine::GameObject>& SlotGrid::at(int32_t x, int32_t y) const { return cells_[Index(x, y)]; }

size_t SlotGrid::Index(int32_t x, int32_t y) const {
  if (x < 0 || x >= columns_ || y < 0 || y >= rows_) {
    throw std::out_of_range("Index was outside the bounds of the array: slot (" + std::to_string(x) + ", " +
                            std::to_string(y) + ") of a " + std::to_string(columns_) + " x " +
                            std::to_string(rows_) + " grid");
  }
  // With 3 rows, (1, 2) is cell 5; unchecked, (1, 3) would give 6, the cell of (2, 0).
  return static_cast<size_t>(x) * static_cast<size_t>(rows_) + static_cast<size_t>(y);
}
