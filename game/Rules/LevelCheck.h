// Checks a level file against the rules of the game's levels: kinds, sizes, bounds, overlaps,
// an exact cover of the board, and the tutorial's piece on level 1.
#pragma once

#include <cstdint>
#include <optional>

#include "Rules/Catalogue.h"
#include "Rules/LevelFile.h"
#include "Rules/Problem.h"

namespace rules {

class LevelCheck {
 public:
  explicit LevelCheck(const Catalogue& catalogue) : catalogue_(catalogue) {}

  // Reports every problem of a level read from its file (whose own reading problems are already
  // in `problems`). When there are none, returns the number of ways to fill the level's free area.
  std::optional<uint64_t> Check(const LevelFile& level, int32_t levelNumber, ProblemList& problems) const;

  // Checks only the first blocks as obstacles (kinds, sizes, bounds, overlaps): what solving a
  // level needs.
  void CheckObstacles(const LevelFile& level, ProblemList& problems) const;

 private:
  void CheckKinds(const LevelFile& level, size_t blockCount, ProblemList& problems) const;
  void CheckKindAndSize(const LevelBlock& block, bool isObstacle, ProblemList& problems) const;
  static void CheckPlacement(const LevelFile& level, size_t blockCount, ProblemList& problems);
  static void CheckCover(const LevelFile& level, ProblemList& problems);
  static void CheckTutorial(const LevelFile& level, ProblemList& problems);

  const Catalogue& catalogue_;
};

}  // namespace rules
