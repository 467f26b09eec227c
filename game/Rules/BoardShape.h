// The rectangle of slots a level is played on, with sets of slots as 64-bit masks: slot (x, y)
// is bit y * width + x, so the lowest set bit of a mask is its lowest row's leftmost slot.
#pragma once

#include <cstdint>
#include <vector>

#include "Script/Misc/IntVector2.h"

namespace rules {

class BoardShape {
 public:
  static constexpr int32_t kMaxSlots = 64;

  // Throws std::invalid_argument unless the board has between 1 and 64 slots.
  explicit BoardShape(IntVector2 size);

  IntVector2 Size() const { return size_; }
  int32_t SlotCount() const { return size_.x * size_.y; }
  uint64_t FullMask() const;

  IntVector2 SlotAt(int32_t bitIndex) const { return {bitIndex % size_.x, bitIndex / size_.x}; }
  int32_t BitIndex(IntVector2 slot) const { return slot.y * size_.x + slot.x; }

  // Whether a block of `size` anchored (lower left) at `anchor` lies wholly on the board. Safe
  // for any values a file may hold.
  bool Contains(IntVector2 anchor, IntVector2 size) const;
  // The slots of such a block; it must lie on the board.
  uint64_t BlockMask(IntVector2 anchor, IntVector2 size) const;
  // The slots of `mask`, lowest bit first.
  std::vector<IntVector2> Slots(uint64_t mask) const;

 private:
  IntVector2 size_;
};

}  // namespace rules
