/*
 * Turns rectangles of slots into 64-bit masks and masks back into slots; the limit of 64 slots set
 * in the constructor is what lets one uint64_t hold a whole board.
 */
#include "Rules/BoardShape.h"

#include <bit>
#include <stdexcept>

namespace rules {

BoardShape::BoardShape(IntVector2 size) : size_(size) {
  // The product is taken in 64 bits, so two large sides cannot wrap round to a small slot count.
  if (size.x < 1 || size.y < 1 || static_cast<int64_t>(size.x) * size.y > kMaxSlots) {
    throw std::invalid_argument("a board needs 1 to 64 slots, not " + size.ToString());
  }
}

uint64_t BoardShape::FullMask() const {
  // Shifting a 64-bit value by 64 is undefined, so a full 64-slot board takes its own branch.
  return SlotCount() == kMaxSlots ? ~uint64_t{0} : (uint64_t{1} << SlotCount()) - 1;
}

bool BoardShape::Contains(IntVector2 anchor, IntVector2 size) const {
  // 64-bit sums: the cells of a file can hold any 32-bit value.
  return anchor.x >= 0 && anchor.y >= 0 && size.x >= 1 && size.y >= 1 &&
         int64_t{anchor.x} + size.x <= size_.x && int64_t{anchor.y} + size.y <= size_.y;
}

uint64_t BoardShape::BlockMask(IntVector2 anchor, IntVector2 size) const {
  if (!Contains(anchor, size)) throw std::out_of_range("block " + size.ToString() + " at " + anchor.ToString() + " is off the board");
  const uint64_t rowBits = size.x == 64 ? ~uint64_t{0} : (uint64_t{1} << size.x) - 1;
  uint64_t mask = 0;
  // On a board 3 wide, a 2 x 2 block at (1, 0) has rowBits 3, shifted by 1 and by 4: 6 | 48 = 54.
  for (int32_t row = 0; row < size.y; ++row) mask |= rowBits << BitIndex({anchor.x, anchor.y + row});
  return mask;
}

std::vector<IntVector2> BoardShape::Slots(uint64_t mask) const {
  std::vector<IntVector2> slots;
  // mask & (mask - 1) clears the lowest set bit, so the loop runs once per slot.
  for (; mask != 0; mask &= mask - 1) slots.push_back(SlotAt(std::countr_zero(mask)));
  return slots;
}

}  // namespace rules
