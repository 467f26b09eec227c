// Tells obstacle layouts apart up to the board's symmetries: two levels whose obstacles cover
// the same slots after a turn or a mirror of the board pose the same puzzle.
#pragma once

#include <cstdint>

#include "Rules/BoardShape.h"

namespace rules {

class ObstacleLayout {
 public:
  // The same key for every turn and mirror of `slots` (a square board has eight of them, any
  // other four).
  static uint64_t Key(const BoardShape& board, uint64_t slots);
};

}  // namespace rules
