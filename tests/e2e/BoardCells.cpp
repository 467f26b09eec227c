/*
 * Expands blocks into the sets of slots they cover and prints slots and blocks as text.
 */
#include "BoardCells.h"

namespace acceptance {

// A width or height of zero gives an empty set.
std::set<Cell> BoardBlock::Cells() const {
  std::set<Cell> cells;
  for (int j = 0; j < size.y; ++j) {
    for (int i = 0; i < size.x; ++i) cells.insert({anchor.x + i, anchor.y + j});
  }
  return cells;
}

bool BoardPicture::Contains(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y; }

std::set<Cell> CellsOf(const std::vector<BoardBlock>& blocks) {
  std::set<Cell> cells;
  // A slot shared by two blocks is kept once; merge leaves the duplicate behind in the temporary
  // set.
  for (const BoardBlock& block : blocks) cells.merge(block.Cells());
  return cells;
}

std::ostream& operator<<(std::ostream& out, const Cell& cell) { return out << '(' << cell.x << ", " << cell.y << ')'; }

std::ostream& operator<<(std::ostream& out, const BoardBlock& block) {
  return out << "block " << block.id << " of " << block.size << " at " << block.anchor;
}

}  // namespace acceptance
