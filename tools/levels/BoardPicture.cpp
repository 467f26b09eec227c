/*
 * Starts from a grid of dots and stamps the slots of each block onto it, obstacles first, so a
 * piece sharing a slot with one would show its letter.
 */
#include "BoardPicture.h"

namespace levels {
namespace {

void Paint(std::vector<std::string>& rows, const rules::BoardShape& board, const rules::LevelBlock& block, char mark) {
  for (IntVector2 slot : board.Slots(board.BlockMask(block.anchor, block.size))) {
    // Slot y grows upwards while the rows run top down: on a board 6 high, y 0 lands in row 5. A
    // slot off the board makes at() throw.
    rows.at(static_cast<size_t>(board.Size().y - 1 - slot.y)).at(static_cast<size_t>(slot.x)) = mark;
  }
}

}  // namespace

std::vector<std::string> BoardPicture::Draw(const rules::BoardShape& board, const std::vector<rules::LevelBlock>& obstacles,
                                            const std::vector<rules::LevelBlock>& pieces) {
  std::vector<std::string> rows(static_cast<size_t>(board.Size().y), std::string(static_cast<size_t>(board.Size().x), '.'));
  for (const rules::LevelBlock& obstacle : obstacles) Paint(rows, board, obstacle, '#');
  for (size_t i = 0; i < pieces.size(); ++i) Paint(rows, board, pieces[i], PieceLetter(i));
  return rows;
}

}  // namespace levels
