/*
 * Searches a board picture for a place that suits a wanted drop and works out the slot and quarter
 * to release over. One plan picks the anchor and derives the slot from it; the other fixes the
 * slot at the right edge and derives the anchor.
 */
#include "DropPlanner.h"

#include <stdexcept>
#include <string>

namespace acceptance {
namespace {

bool IsRightQuarter(int quarter) { return quarter == 2 || quarter == 4; }
bool IsUpperQuarter(int quarter) { return quarter == 1 || quarter == 2; }

void RequireQuarter(int quarter) {
  if (quarter < 1 || quarter > 4) throw std::invalid_argument("no quarter " + std::to_string(quarter));
}

Cell Shift(Cell size, int quarter) {
  return {size.x % 2 == 0 && IsRightQuarter(quarter) ? -1 : 0, size.y % 2 == 0 && IsUpperQuarter(quarter) ? -1 : 0};
}

// Halves round down. Slot (5, 3), size 2 x 3, quarter 4: the shift is (-1, 0), so the anchor is (5
// - 1 + 1, 3 - 1) = (5, 2).
Cell AnchorFor(Cell slot, Cell size, int quarter) {
  const Cell shift = Shift(size, quarter);
  return {slot.x - size.x / 2 - shift.x, slot.y - size.y / 2 - shift.y};
}

// The inverse of AnchorFor: anchor (5, 2) with the same size and quarter gives slot (5, 3) again.
Cell SlotFor(Cell anchor, Cell size, int quarter) {
  const Cell shift = Shift(size, quarter);
  return {anchor.x + size.x / 2 + shift.x, anchor.y + size.y / 2 + shift.y};
}

// Every slot of the block that lies on the board is free.
bool OnBoardPartIsFree(const BoardPicture& board, const BoardBlock& block) {
  for (const Cell cell : block.Cells()) {
    if (board.Contains(cell) && !board.IsFree(cell)) return false;
  }
  return true;
}

}  // namespace

std::optional<Drop> PlanDropOnFreeSlots(const BoardPicture& board, Cell size, int quarter) {
  RequireQuarter(quarter);
  // The bounds keep the whole block on the board; a block larger than the board gets no pass and
  // no plan.
  for (int y = 0; y + size.y <= board.size.y; ++y) {
    for (int x = 0; x + size.x <= board.size.x; ++x) {
      const Cell anchor{x, y};
      if (OnBoardPartIsFree(board, {0, size, anchor})) return Drop{SlotFor(anchor, size, quarter), quarter, anchor};
    }
  }
  return std::nullopt;
}

std::optional<Drop> PlanDropAcrossRightEdge(const BoardPicture& board, Cell size) {
  constexpr int kLowerRight = 4;
  // A block one slot wide would end in the last column. Width 2 is anchored there and reaches one
  // column past it.
  if (size.x < 2) return std::nullopt;
  for (int y = 0; y < board.size.y; ++y) {
    const Cell slot{board.size.x - 1, y};
    const Cell anchor = AnchorFor(slot, size, kLowerRight);
    const bool rowsOnBoard = anchor.y >= 0 && anchor.y + size.y <= board.size.y;
    if (rowsOnBoard && OnBoardPartIsFree(board, {0, size, anchor})) return Drop{slot, kLowerRight, anchor};
  }
  return std::nullopt;
}

ScreenPoint QuarterCentre(const ScreenRect& slot, int quarter) {
  RequireQuarter(quarter);
  return slot.At(IsRightQuarter(quarter) ? 0.75 : 0.25, IsUpperQuarter(quarter) ? 0.75 : 0.25);
}

}  // namespace acceptance
