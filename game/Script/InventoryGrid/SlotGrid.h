// The board's slot objects by column and row, (0, 0) the lower left one. Indexes outside the
// grid throw std::out_of_range.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"

class SlotGrid {
 public:
  SlotGrid() = default;
  SlotGrid(int32_t columns, int32_t rows);

  int32_t columns() const { return columns_; }
  int32_t rows() const { return rows_; }
  engine::Ref<engine::GameObject>& at(int32_t x, int32_t y);
  const engine::Ref<engine::GameObject>& at(int32_t x, int32_t y) const;

 private:
  size_t Index(int32_t x, int32_t y) const;

  int32_t columns_ = 0;
  int32_t rows_ = 0;
  std::vector<engine::Ref<engine::GameObject>> cells_;  // column-major: x * rows + y
};
