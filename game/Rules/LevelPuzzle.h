// The puzzle of a level: the slots its obstacles leave free, to be filled with pieces of the
// catalogue, each exactly once, at its size or turned.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "Rules/Catalogue.h"
#include "Rules/LevelFile.h"
#include "Rules/Solver.h"

namespace rules {

class LevelPuzzle {
 public:
  // `pieceKinds` must be kinds of the catalogue with sizes of at least 1x1.
  LevelPuzzle(const Catalogue& catalogue, std::vector<int32_t> pieceKinds, uint64_t freeMask);

  // The game's puzzle: the board less the obstacles, filled with the eight pieces.
  static LevelPuzzle ForObstacles(const Catalogue& catalogue, const std::vector<LevelBlock>& obstacles);
  // The slots of blocks that lie on the board.
  static uint64_t SlotsOf(const std::vector<LevelBlock>& blocks);
  // The same for obstacles that cover the same slots after a turn or mirror of the board.
  static uint64_t LayoutKey(const std::vector<LevelBlock>& obstacles);
  static const BoardShape& Board();

  uint64_t CountWays(uint64_t limit = std::numeric_limits<uint64_t>::max()) const;
  // One way, a block per piece in the order of `pieceKinds`.
  std::optional<std::vector<LevelBlock>> FindWay() const;

 private:
  std::vector<int32_t> pieceKinds_;
  uint64_t freeMask_;
  Solver solver_;
};

}  // namespace rules
