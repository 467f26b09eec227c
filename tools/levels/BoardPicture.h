// A level drawn as text, top row first: obstacles as '#', the pieces as 'A', 'B', ... in order.
#pragma once

#include <string>
#include <vector>

#include "Rules/BoardShape.h"
#include "Rules/LevelFile.h"

namespace levels {

class BoardPicture {
 public:
  // Blocks must lie on the board; slots no block covers stay '.'.
  static std::vector<std::string> Draw(const rules::BoardShape& board, const std::vector<rules::LevelBlock>& obstacles,
                                       const std::vector<rules::LevelBlock>& pieces);
  static char PieceLetter(size_t index) { return static_cast<char>('A' + index); }
};

}  // namespace levels
