// Checks a level the reader accepted against the form of the game's levels: three obstacles then
// the eight pieces, each once at its size or turned, an exact cover of the board, and the
// tutorial's piece on level 1. Then counts the ways to fill the free area.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "Rules/Catalogue.h"
#include "Rules/LevelFile.h"
#include "Rules/Problem.h"

namespace rules {

class LevelCheck {
 public:
  explicit LevelCheck(const Catalogue& catalogue) : catalogue_(catalogue) {}

  // Reports every problem of a level read from its file (whose own reading problems are already
  // in `problems`). When there are none, returns the number of ways to fill the level's free
  // area, counted up to `waysLimit`.
  std::optional<uint64_t> Check(const LevelFile& level, int32_t levelNumber, ProblemList& problems,
                                uint64_t waysLimit = std::numeric_limits<uint64_t>::max()) const;

  // Checks only the first blocks as obstacles: what solving a level needs.
  void CheckObstacles(const LevelFile& level, ProblemList& problems) const;

  // The slots of the board that no block of `level` covers, lowest row first.
  static std::vector<IntVector2> FreeSlots(const LevelFile& level);

 private:
  void CheckKinds(const LevelFile& level, size_t blockCount, ProblemList& problems) const;
  void CheckKindAndSize(const LevelBlock& block, bool isObstacle, ProblemList& problems) const;
  static void CheckCover(const LevelFile& level, ProblemList& problems);
  static void CheckTutorial(const LevelFile& level, ProblemList& problems);

  const Catalogue& catalogue_;
};

}  // namespace rules
