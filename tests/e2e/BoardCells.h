// The board in slot coordinates: slot (0, 0) at the lower left, x to the right, y upward.
#pragma once

#include <compare>
#include <ostream>
#include <set>
#include <vector>

namespace acceptance {

struct Cell {
  int x = 0;
  int y = 0;
  auto operator<=>(const Cell&) const = default;
};

// A block on the board: its catalogue ID, its size in slots and its lower left slot.
struct BoardBlock {
  int id = 0;
  Cell size;
  Cell anchor;
  auto operator<=>(const BoardBlock&) const = default;

  std::set<Cell> Cells() const;
};

struct BoardPicture {
  Cell size;  // columns and rows
  std::set<Cell> occupied;

  bool Contains(Cell cell) const;
  bool IsFree(Cell cell) const { return Contains(cell) && !occupied.contains(cell); }
};

// The slots covered by any of `blocks`.
std::set<Cell> CellsOf(const std::vector<BoardBlock>& blocks);

std::ostream& operator<<(std::ostream& out, const Cell& cell);
std::ostream& operator<<(std::ostream& out, const BoardBlock& block);

}  // namespace acceptance
