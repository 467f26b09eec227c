// What a level file asks of the player: each block with its size and anchor slot, and the slot
// and quarter that put a dropped block's anchor there.
#pragma once

#include <cstdint>
#include <vector>

#include "Script/Misc/IntVector2.h"

struct LevelRow {
  int32_t id = 0;
  IntVector2 size;
  IntVector2 anchor;  // lower left slot on the solved board
};

// The rows of the bundled level file, header skipped. Throws when it is missing or malformed.
std::vector<LevelRow> ReadLevelRows(int32_t level);

struct DropTarget {
  IntVector2 slot;
  int32_t quadNum = 3;  // 1 upper left, 2 upper right, 3 lower left, 4 lower right
};

// The board stores a dropped block at slot − size / 2 − shift, where the shift comes from the
// quarter under the pointer (−1 toward the right or top quarter, on even sides only). This
// turns that round: the slot in `quadNum` whose drop lands `size` at `anchor`.
DropTarget DropTargetFor(IntVector2 anchor, IntVector2 size, int32_t quadNum);
